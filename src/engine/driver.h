// One "go" from its start to its "bestmove": iterative deepening and the root's move loop.
#pragma once

#include "engine/state.h"

// Milliseconds that `side` may spend on this move.
std::uint32_t TimeForMove(const SearchLimits& limits, Colour side);

// Needs the limits filled in and `stop` clear. Returns when the search is over, with `stop` set.
void StartSearch(EngineState& state);
