// Positions as FEN text, both ways. Castling rights may be KQkq or the files of the rooks.
#pragma once

#include <optional>
#include <string_view>

#include "position/record.h"

// Reads the six fields at the start of the text and returns the number of characters they take.
// Refuses, leaving the position untouched, a malformed text and a position that the move
// generator could not handle. Drops castling rights and an en-passant square that cannot be.
std::optional<std::size_t> SetPosition(Position& position, std::string_view text);

// Room for 84 characters and two counters of any size.
using FenText = std::array<char, 112>;

FenText GetFenString(const Position& position);
