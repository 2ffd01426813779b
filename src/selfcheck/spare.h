// Spare functions. Only torvik-win-x86 carries them, and nothing in it calls them.
#pragma once

#include "position/record.h"

// The ranks that hold a square of the set; bit 0 is rank 1.
[[gnu::used]] std::uint8_t CollapseRanks(Bitboard set);

// Reads nothing and always returns MOVE_NULL: the engine does not understand SAN.
[[gnu::used]] Move SanToNumeric();

// Seeds the random generator from the clock. Keys drawn afterwards differ from run to run.
[[gnu::used]] void InitRandomNumberGenerator();

// How often the key occurs in the repetition table.
[[gnu::used]] int QueryNode(Key key);

// A byte to standard output, in two hexadecimal columns or as eight bits.
[[gnu::used]] void PrintHex(std::uint8_t byte);
[[gnu::used]] void PrintBin(std::uint8_t byte);
