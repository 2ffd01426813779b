// The UCI commands. A word matches a keyword if it begins with it; case matters.
#pragma once

#include <string_view>

#include "engine/state.h"

// The identification, the options and "uciok".
void SendUciPrologue(const EngineState& state);

// Logs a line and carries it out. "go" returns only after its search, which calls this function
// again for each line that arrives meanwhile.
void ProcessUciCommand(std::string_view line, EngineState& state);

// What "stop" does.
void StopSearch(EngineState& state);
