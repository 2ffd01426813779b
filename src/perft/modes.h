// The choice of a test mode from the command line.
#pragma once

#include <optional>
#include <span>

// Runs the mode that main's arguments name and returns whether it succeeded. That closes standard
// output, to see that it was written. Returns nothing if they name no mode, or too few follow it.
std::optional<bool> RunTestMode(std::span<char* const> arguments);
