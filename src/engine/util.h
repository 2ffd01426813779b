// Cutting a command into words and numbers.
#pragma once

#include <string_view>

// Takes the next word off the front of the text; empty if there is none. Blanks, control
// characters and bytes above 0x7f separate words.
std::string_view NextToken(std::string_view& text);

// The number that a word starts with, like atoi, but saturating.
int LeadingNumber(std::string_view word);
