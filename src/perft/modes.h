// The choice of a test mode from the command line.
#pragma once

#include <optional>
#include <span>

// Runs the mode that main's arguments name and returns whether it succeeded. Returns nothing if
// they name none, or are too few for it.
std::optional<bool> RunTestMode(std::span<char* const> arguments);
