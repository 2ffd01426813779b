// Principal variations: the row of each ply, the MultiPV lines of the root, and their output.
// The first `line_count` lines are in use. They stay sorted, deepest first and then best first.
#pragma once

#include "engine/state.h"

// Makes the ply's row the move followed by the row of the ply below.
void UpdatePrincipalVariation(Move move, int ply, SearchState& search);

void ClearMultiPVar(EngineState& state);

// Puts the line in place of the worst in use.
void UpdateMultiPVar(int depth, int score, const MoveLine& pv, EngineState& state);

// Prints the lines that the iteration just completed has found, or fewer if MultiPV is lower now.
void SendPrincipalVariation(const EngineState& state);

// `best` is MOVE_NULL if there is no legal move, `ponder` if no reply is known.
void SendBestMove(Move best, Move ponder, const EngineState& state);
