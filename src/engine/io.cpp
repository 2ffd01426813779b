/*
 * Formats messages into a fixed-size Text and sends them to standard output, to the log or to
 * both. Log entries carry a time and a direction mark, except for echoed text. Without an open log
 * the logging half does nothing, and output may stay buffered until Flush is called.
 */
#include "engine/io.h"

#include <cstdarg>

#include "platform/system.h"

namespace {

void AppendList(Text& text, const char* format, std::va_list arguments) {
    char* const end = text.chars.data() + text.length;
    std::vsnprintf(end, text.chars.size() - text.length, format, arguments);
    // Measures what was stored, since vsnprintf returns the uncut length: with room for 10
    // characters and 25 to write, 9 and a terminator are stored, and the length grows by 9.
    text.length += std::string_view(end).size();
}

Text Format(const char* format, std::va_list arguments) {
    Text text;
    AppendList(text, format, arguments);
    return text;
}

// In one piece, so that an unbuffered stream does not hand the interface half a line.
void Write(std::FILE* stream, const Text& text) {
    if (stream != nullptr) std::fwrite(text.chars.data(), 1, text.length, stream);
}

void LogStamped(const EngineState& state, char direction, std::string_view text) {
    if (state.log_file == nullptr) return;
    // The view need not end in a null, so its length is passed as the precision. No line break is
    // added; the text must bring its own.
    std::fprintf(state.log_file, "%10d (%c) %.*s", std::int32_t(GetMilliseconds()), direction,
                 int(text.size()), text.data());
}

}  // namespace

void Append(Text& text, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    AppendList(text, format, arguments);
    va_end(arguments);
}

MoveText Spell(Move move, const EngineState& state) {
    return MoveToString(move, state.position, state.options.fen_export);
}

void Reply(const EngineState& state, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    // Formatted once for both outputs, since an argument list cannot be read twice without a copy.
    const Text text = Format(format, arguments);
    va_end(arguments);
    Write(stdout, text);
    LogStamped(state, '<', text.chars.data());
}

void Print(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    Write(stdout, Format(format, arguments));
    va_end(arguments);
}

void LogReply(const EngineState& state, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    LogStamped(state, '<', Format(format, arguments).chars.data());
    va_end(arguments);
}

void Echo(const EngineState& state, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const Text text = Format(format, arguments);
    va_end(arguments);
    Write(stdout, text);
    Write(state.log_file, text);
}

void LogInput(const EngineState& state, std::string_view line) { LogStamped(state, '>', line); }

void FlushLog(const EngineState& state) {
    if (state.log_file != nullptr) std::fflush(state.log_file);
}

void Flush(const EngineState& state) {
    std::fflush(stdout);
    FlushLog(state);
}

void ReportRefusal(const char* reason, std::string_view text) {
    constexpr std::size_t MAX_SHOWN = 120;
    // If there is no line break, find_first_of gives npos and the whole text is kept.
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    // A line of 120 characters is shown whole; one of 200 is cut to 120 and followed by dots.
    const std::string_view shown = line.substr(0, MAX_SHOWN);
    Text message;
    Append(message, "%s: %.*s%s\n", reason, int(shown.size()), shown.data(),
           shown.size() < line.size() ? "..." : "");
    Write(stderr, message);
    std::fflush(stderr);
}
