// Any input, read between searches or in the middle of one, leaves the engine idle and sound.

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/uci.h"
#include "harness.h"
#include "position/position.h"

void Fuzz(std::string_view data, EngineState& state) {
    if (data.find("quit") != std::string_view::npos) return;  // it would end the fuzzer too
    state.input = {};
    SetOption(state, "Hash", "1");
    SetOption(state, "MultiPV", "1");
    SetStartingPosition(state.position);
    while (const auto line = ReadInput(state.input)) {
        ProcessUciCommand(*line, state);
        Require(state.stop && !state.searching);
        Walk(state.position, 0);
    }
}
