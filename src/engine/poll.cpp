#include "engine/poll.h"

#include "engine/input.h"
#include "engine/report.h"
#include "engine/uci.h"
#include "platform/system.h"

namespace {

void CheckTime(EngineState& state) {
    UpdateElapsedTime(state.search);
    if (!state.ponder && !state.infinite && state.search.elapsed_time > state.search.time_limit) {
        state.stop = true;
    }
}

void ProcessInput(EngineState& state) {
    if (CheckForInput(state.input)) ServeInputLine(state);
}

}  // namespace

// Kept out of line, so that it does not weigh on the nodes that skip it.
[[gnu::noinline]] void Poll(EngineState& state) {
    CheckTime(state);
    SendInfo(state);
    ProcessInput(state);
}

void ServeInputLine(EngineState& state) {
    if (const auto line = ReadInput(state.input)) {
        ProcessUciCommand(*line, state);
    } else if (state.ponder || state.infinite) {
        // Nobody is left to send "stop". A timed search will end by itself.
        StopSearch(state);
    }
}

void UpdateElapsedTime(SearchState& search) {
    search.elapsed_time = GetMilliseconds() - search.start_time;
}
