// The engine's life: start-up, options and shut-down.
#pragma once

#include <string_view>

#include "engine/state.h"

// InitBitboards and InitHashkeys must have run.
void InitEngine(EngineState& state);

// Clears the parameters and the flags of a search.
void Reset(EngineState& state);

// Ignores an unknown name and a value that the option does not take. Safe during a search.
void SetOption(EngineState& state, std::string_view name, std::string_view value);

// Closes the log and ends the process with status 0.
[[noreturn]] void Quit(EngineState& state);
