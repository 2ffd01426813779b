// Standard input, line by line. The reader has its own buffer so that it can tell whether a line
// is waiting there.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// 128 KiB, and a CR and an LF to end it.
constexpr std::size_t INPUT_LINE_SIZE = 128 * 1024 + 2;

struct InputReader {
    std::array<char, 4096> buffer;
    std::string_view unread;  // the part of `buffer` that no line has taken yet
    bool ended;

    std::array<char, INPUT_LINE_SIZE> line;  // the line read last
    std::size_t line_length;
    bool put_back;
};

// Whether ReadInput has something to work on: input or its end. Never waits.
bool CheckForInput(const InputReader& input);

// Waits for the next line and returns it with its line break, valid until the next call. A line
// that is too long is reported and comes back empty. At the end of input, returns nothing.
std::optional<std::string_view> ReadInput(InputReader& input);

// Makes the next ReadInput return the last line again.
void PutBackInput(InputReader& input);
