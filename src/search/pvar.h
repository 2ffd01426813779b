// Principal variations: the row of each ply, the MultiPV lines of the root, and their output.
// The lines stay sorted, deepest first and then best first.
#pragma once

#include "engine/state.h"

// Makes the ply's row the move followed by the row of the ply below.
void UpdatePrincipalVariation(Move move, int ply, SearchState& search);

void ClearMultiPVar(EngineState& state);

// The line that a root move has to beat. It is left from an earlier iteration as long as the
// current one has not filled the lines. The root's move list must not be empty.
const VariationLine& LastLineInUse(const EngineState& state);

// Puts the line in place of the worst in use.
void UpdateMultiPVar(int depth, int score, const MoveLine& pv, EngineState& state);

// Prints the lines that the iteration just completed has found.
void SendPrincipalVariation(const EngineState& state);

// `best` is MOVE_NULL if there is no legal move, `ponder` if no reply is known.
void SendBestMove(Move best, Move ponder, const EngineState& state);
