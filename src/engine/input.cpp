/*
 * Assembles a line character by character from a buffer that is refilled when empty, and keeps the
 * last line so that it can be handed out again.
 */
#include "engine/input.h"

#include <utility>

#include "engine/io.h"
#include "platform/program.h"
#include "platform/system.h"

namespace {

// Waits for input if the buffer is empty. False at the end of input.
bool FillBuffer(InputReader& input) {
    if (input.unread.empty() && !input.ended) {
        const std::size_t wanted = UNBUFFERED_INPUT ? 1 : input.buffer.size();
        input.unread = {input.buffer.data(), ReadStandardInput({input.buffer.data(), wanted})};
        // An empty read marks the end of input for good.
        input.ended = input.unread.empty();
    }
    return !input.ended;
}

std::string_view LastLine(const InputReader& input) {
    return {input.line.data(), input.line_length};
}

}  // namespace

bool CheckForInput(const InputReader& input) {
    return input.put_back || !input.unread.empty() || input.ended || IsInputWaiting();
}

std::optional<std::string_view> ReadInput(InputReader& input) {
    if (std::exchange(input.put_back, false)) return LastLine(input);

    input.line_length = 0;
    bool too_long = false;
    // The line break is tested before FillBuffer, which could otherwise wait for the next line
    // before this one is returned.
    for (char c = '\0'; c != '\n' && FillBuffer(input); input.unread.remove_prefix(1)) {
        c = input.unread.front();
        // A line that just fills the array passes; anything beyond is read and dropped up to the
        // line break.
        too_long = input.line_length == input.line.size();
        if (!too_long) input.line[input.line_length++] = c;
    }
    // True only at the end of input, as an empty line still has its break.
    if (input.line_length == 0) return std::nullopt;
    if (too_long) {
        ReportRefusal("Line too long", LastLine(input));
        input.line_length = 0;
    } else if (LINES_END_IN_CRLF && LastLine(input).ends_with("\r\n")) {
        // The log is a text stream, and would give the line a second CR.
        input.line[--input.line_length - 1] = '\n';
    }
    return LastLine(input);
}

void PutBackInput(InputReader& input) { input.put_back = true; }
