// Sets of squares and the attack tables. The tables are valid once InitBitboards has run.
// No operation needs a processor's own bit instructions, so one code serves all four programs.
#pragma once

#include <bit>
#include <cassert>
#include <span>

#include "bitboard/line_magics.h"
#include "bitboard/types.h"

constexpr Bitboard ALL_SQUARES = ~Bitboard{0};
constexpr Bitboard BOARD_EDGE = 0xff818181818181ff;
constexpr Bitboard NOT_A_FILE = 0xfefefefefefefefe;
constexpr Bitboard NOT_H_FILE = 0x7f7f7f7f7f7f7f7f;
constexpr Bitboard LIGHT_SQUARES = 0x55aa55aa55aa55aa;

constexpr Bitboard Bit(Square square) { return Bitboard{1} << square; }
constexpr bool Contains(Bitboard set, Square square) { return (set >> square & 1) != 0; }
constexpr bool HasSeveral(Bitboard set) { return (set & (set - 1)) != 0; }

// The whole of the rank with the number 1 to 8.
constexpr Bitboard Rank(int number) { return Bitboard{0xff} << 8 * (number - 1); }

constexpr Bitboard GetLowerSquares(Square square) { return Bit(square) - 1; }
constexpr Bitboard GetHigherSquares(Square square) { return ~Bitboard{1} << square; }

// clang-format off
inline constexpr PerSquare<Square> BitScanTable = {
    63, 30,  3, 32, 59, 14, 11, 33,
    60, 24, 50,  9, 55, 19, 21, 34,
    61, 29,  2, 53, 51, 23, 41, 18,
    56, 28,  1, 43, 46, 27,  0, 35,
    62, 31, 58,  4,  5, 49, 54,  6,
    15, 52, 12, 40,  7, 42, 45, 16,
    25, 57, 48, 13, 10, 39,  8, 44,
    20, 47, 38, 22, 17, 37, 36, 26,
};
// clang-format on

// The lowest square. Folding to 32 bits first spares the 32-bit programs a long multiplication.
constexpr Square LeastSignificantBit(Bitboard set) {
    assert(set != 0);
    const Bitboard up_to_lowest = set ^ (set - 1);
    const auto folded = std::uint32_t(up_to_lowest) ^ std::uint32_t(up_to_lowest >> 32);
    return BitScanTable[folded * 0x78291ACFU >> 26];
}

// Takes the lowest square out of the set and returns it.
constexpr Square ClearLeastSignificantBit(Bitboard& set) {
    const Square square = LeastSignificantBit(set);
    set &= set - 1;
    return square;
}

constexpr int BitCount(Bitboard set) {
    set -= set >> 1 & 0x5555555555555555;
    set = (set & 0x3333333333333333) + (set >> 2 & 0x3333333333333333);
    auto sum = std::uint32_t(set) + std::uint32_t(set >> 32);
    sum = (sum & 0x0f0f0f0f) + (sum >> 4 & 0x0f0f0f0f);
    sum += sum >> 16;
    return int((sum + (sum >> 8)) & 0xff);
}

// Every square moved one rank towards the opponent. The set must have none on the last rank.
constexpr Bitboard Forward(Colour side, Bitboard set) {
    return std::rotl(set, side == WHITE ? 8 : 56);
}

// The squares to the left and to the right of those in the set.
constexpr Bitboard Beside(Bitboard set) {
    return (set & NOT_A_FILE) >> 1 | (set & NOT_H_FILE) << 1;
}

// Extends each square of `set` up its file for as long as the next square is in `through`.
constexpr Bitboard FillUpOccludedBoard(Bitboard set, Bitboard through) {
    set |= through & set << 8;
    through &= through << 8;
    set |= through & set << 16;
    through &= through << 16;
    return set | (through & set << 32);
}

constexpr Bitboard FillDownOccludedBoard(Bitboard set, Bitboard through) {
    set |= through & set >> 8;
    through &= through >> 8;
    set |= through & set >> 16;
    through &= through >> 16;
    return set | (through & set >> 32);
}

constexpr Bitboard FillUpBoard(Bitboard set) { return FillUpOccludedBoard(set, ALL_SQUARES); }
constexpr Bitboard FillDownBoard(Bitboard set) { return FillDownOccludedBoard(set, ALL_SQUARES); }

// The files that hold a square of the set; bit 0 is the a-file.
constexpr std::uint8_t CollapseFiles(Bitboard set) { return std::uint8_t(FillDownBoard(set)); }

// The line through a square, without that square and without the line's two ends.
extern PerSquare<PerLineType<Bitboard>> LineMasks;
// The type of the line that joins two squares; DIR_NONE if there is none or they are the same.
extern PerSquare<PerSquare<Direction>> Directions;
// By square, LineIndex and line type.
extern PerSquare<std::array<PerLineType<Bitboard>, 64>> SliderAttacks;
// What a bishop and a rook attack on an empty board: a quick way to rule a slider out.
extern PerSquare<Bitboard> BishopLines;
extern PerSquare<Bitboard> RookLines;
extern PerSquare<Bitboard> KnightAttacks;
extern PerSquare<Bitboard> KingAttacks;
extern PerSquare<PerColour<Bitboard>> PawnAttacks;

void InitBitboards();

// Hashes the empty inner squares of a line to 0..63.
inline unsigned LineIndex(Square square, Direction line, Bitboard empty) {
    return unsigned((empty & LineMasks[square][line]) * LineMagics[square][line] >> 58);
}

// What a slider attacks along one line, the first piece of either colour on each side included.
inline Bitboard GetSliderAttacks(Square square, Direction line, Bitboard occupied) {
    return SliderAttacks[square][LineIndex(square, line, ~occupied)][line];
}

inline Bitboard GetBishopAttacks(Square square, Bitboard occupied) {
    return GetSliderAttacks(square, DIR_ANTIDIAGONAL, occupied) |
           GetSliderAttacks(square, DIR_DIAGONAL, occupied);
}

inline Bitboard GetRookAttacks(Square square, Bitboard occupied) {
    return GetSliderAttacks(square, DIR_RANK, occupied) |
           GetSliderAttacks(square, DIR_FILE, occupied);
}

// The squares strictly between two squares; none unless they share a line.
inline Bitboard GetSquaresBetween(Square from, Square to) {
    const Direction line = Directions[from][to];
    if (line == DIR_NONE) return 0;
    return LineMasks[from][line] & (GetLowerSquares(from) ^ GetLowerSquares(to)) & ~Bit(to);
}

// The squares that a slider enters on its way; none unless the two share a line.
inline Bitboard GetRay(Square from, Square to) {
    return Directions[from][to] == DIR_NONE ? 0 : GetSquaresBetween(from, to) | Bit(to);
}

// Room for four sets side by side.
using BitboardText = std::array<char, 8 * (9 * 4 + 1) + 1>;

// Draws the sets side by side as eight rows of 0 and 1, rank 8 first.
BitboardText ToCString(std::span<const Bitboard> sets);
