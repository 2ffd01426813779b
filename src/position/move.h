// Moves as text, both ways.
#pragma once

#include <cstdio>
#include <string_view>

#include "position/record.h"

// "a1" to "h8"; "-" for SQUARE_NONE and anything else.
const char* SquareName(Square square);

// The square that a file letter and a rank digit name, or SQUARE_NONE.
Square ReadSquare(char file, char rank);

using MoveText = std::array<char, 6>;

// Five characters, the last being the promotion letter or a blank; only "O-O" is shorter.
// The position gives the castling start squares. It does not matter whose turn it is.
MoveText MoveToString(Move move, const Position& position, CastlingNotation notation);
void PrintMove(std::FILE* stream, Move move, const Position& position, CastlingNotation notation);

// The move of the side to move that the text spells, or MOVE_NONE. Reads castling in every
// notation. The move need not be legal: ask IsLegal before making it.
Move CoordinatesToNumeric(std::string_view text, const Position& position);
