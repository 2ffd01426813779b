/*
 * Splits command text into words without copying it, and reads numbers from their leading digits.
 */
#include "engine/util.h"

#include <algorithm>
#include <climits>
#include <cstdint>

std::string_view NextToken(std::string_view& text) {
    // As signed char, bytes above 0x7f are negative and fail this test.
    const auto in_word = [](signed char c) { return c > ' '; };
    const char* const first = std::ranges::find_if(text, in_word);
    const char* const last = std::find_if_not(first, text.end(), in_word);
    text = {last, text.end()};
    return {first, last};
}

int LeadingNumber(std::string_view word) {
    const int sign = word.starts_with('-') ? -1 : +1;
    if (word.starts_with('-') || word.starts_with('+')) word.remove_prefix(1);
    std::int64_t number = 0;
    for (const char c : word.substr(0, word.find_first_not_of("0123456789"))) {
        // Signed digits let INT_MIN be reached exactly, and clamping at each step keeps the
        // product within 64 bits.
        number = std::clamp<std::int64_t>(number * 10 + std::int64_t{sign} * (c - '0'), INT_MIN,
                                          INT_MAX);
    }
    return int(number);
}
