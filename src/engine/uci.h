// The UCI commands. A word matches a keyword if it begins with it; case matters.
#pragma once

#include <string_view>

#include "engine/state.h"

// The identification, the options and "uciok".
void SendUciPrologue(const EngineState& state);

// Logs a line and carries it out. "go" returns only after its search, which calls this function
// again for each line that arrives meanwhile. A search that has been stopped but has yet to return
// must not pass on a line that NeedsIdleEngine.
void ProcessUciCommand(std::string_view line, EngineState& state);

// Whether the line is a "position" or a "go", which cannot run inside a search.
bool NeedsIdleEngine(std::string_view line);

// What "stop" does.
void StopSearch(EngineState& state);
