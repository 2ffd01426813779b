// Output to the interface and to the log. Neither is flushed until the caller asks.
// Without a log file, the log's share is left out.
#pragma once

#include <string_view>

#include "engine/state.h"
#include "position/move.h"

// A text under construction, always NUL-terminated. The longest is a score line with MAX_PLY moves.
struct Text {
    std::array<char, 1024> chars{};
    std::size_t length = 0;
};

[[gnu::format(printf, 2, 3)]] void Append(Text& text, const char* format, ...);

// A move as the search prints it, in the notation of the FEN_Export option.
MoveText Spell(Move move, const EngineState& state);

// To standard output and then, with a time stamp, to the log.
[[gnu::format(printf, 2, 3)]] void Reply(const EngineState& state, const char* format, ...);

// The two halves of Reply, for the few lines that the log words differently.
[[gnu::format(printf, 1, 2)]] void Print(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void LogReply(const EngineState& state, const char* format, ...);

// To standard output and to the log, without a stamp.
[[gnu::format(printf, 2, 3)]] void Echo(const EngineState& state, const char* format, ...);

void LogInput(const EngineState& state, std::string_view line);

void FlushLog(const EngineState& state);

// Standard output and the log.
void Flush(const EngineState& state);

// One line on standard error, where it cannot confuse the interface. Cuts a long text short.
void ReportRefusal(const char* reason, std::string_view text);
