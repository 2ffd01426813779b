// How a running search stays in touch with the clock and the interface, all in one thread.
#pragma once

#include "engine/state.h"

// A node polls on entry when the node count is a multiple of 131072.
constexpr std::uint64_t POLL_MASK = 0x1ffff;

// Checks the time, prints the progress line and serves one waiting input line. That line may be
// any command: afterwards `stop`, the options and the transposition table may all have changed.
// Once a line has begun to arrive, the search waits for the rest of it.
void Poll(EngineState& state);

// Waits for one input line and carries it out on behalf of the running search.
void ServeInputLine(EngineState& state);

void UpdateElapsedTime(SearchState& search);
