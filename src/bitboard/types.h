// The small codes that every module uses as array indices.
#pragma once

#include <array>
#include <cstdint>

// A set of squares: bit n stands for square n.
using Bitboard = std::uint64_t;

// A Zobrist key.
using Key = std::uint64_t;

// Rank * 8 + file, both counted from 0.
using Square = int;

// clang-format off
enum : Square {
    A1, B1, C1, D1, E1, F1, G1, H1,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A8, B8, C8, D8, E8, F8, G8, H8,
    SQUARE_NONE
};
// clang-format on

enum Colour : unsigned { WHITE, BLACK };

enum PieceType : std::uint8_t { EMPTY, PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING };

// The four kinds of line. The diagonal runs like a1-h8, the antidiagonal like a8-h1.
enum Direction : std::uint8_t { DIR_RANK, DIR_FILE, DIR_ANTIDIAGONAL, DIR_DIAGONAL, DIR_NONE };

inline constexpr std::array COLOURS = {WHITE, BLACK};
inline constexpr std::array PIECE_TYPES = {PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING};
inline constexpr std::array LINE_TYPES = {DIR_RANK, DIR_FILE, DIR_ANTIDIAGONAL, DIR_DIAGONAL};

template <typename T>
using PerColour = std::array<T, 2>;
template <typename T>
using PerSquare = std::array<T, 64>;
template <typename T>
using PerLineType = std::array<T, 4>;

constexpr Colour Opponent(Colour side) { return Colour(side ^ 1); }

constexpr int FileOf(Square square) { return square & 7; }
constexpr int RankOf(Square square) { return square >> 3; }
constexpr Square MakeSquare(int file, int rank) { return rank * 8 + file; }

// The square as `side` sees it from its own end of the board: Black's a1 is a8.
constexpr Square RelativeSquare(Colour side, Square square) {
    return side == WHITE ? square : square ^ 56;
}
