// Standard input, line by line. The reader has its own buffer so that it can tell whether a line
// is waiting there.
#pragma once

#include <optional>
#include <string_view>

#include "engine/state.h"

// Whether ReadInput has something to work on: input or its end. Never waits.
bool CheckForInput(const InputReader& input);

// Waits for the next line and returns it with its line break, valid until the next call. A line
// that is too long is reported and comes back empty. At the end of input, returns nothing.
std::optional<std::string_view> ReadInput(InputReader& input);

// Makes the next ReadInput return the last line again.
void PutBackInput(InputReader& input);
