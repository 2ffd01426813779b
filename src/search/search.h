// The tree search below the root. Scores are fail-hard, except that exact table values, draws and
// mates come back as they are. Once `stop` is set, every result is meaningless.
#pragma once

#include "engine/state.h"

// Resets the search records and the statistics, and starts the clock.
void InitSearchTree(SearchState& search, SearchStatistics& statistics);

// Both need a ply of 1 or more: they put their move list behind that of the ply above.
int Search(int alpha, int beta, int ply, int depth, EngineState& state);
int QuiescenceSearch(int alpha, int beta, int ply, EngineState& state);
