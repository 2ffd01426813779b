// What each piece is worth on each square, on top of its material value.
#pragma once

#include "bitboard/types.h"

// Takes values laid out like a diagram, rank 8 on top, and indexes them by square for `side`.
constexpr PerSquare<int> FromDiagram(const PerSquare<int>& diagram, Colour side = WHITE) {
    // Values start at zero, and the loop below then overwrites each square from A1 to H8.
    PerSquare<int> values{};
    for (Square square = A1; square <= H8; ++square) {
        // Index 0 of a diagram is a8 while the first square is a1, so White's ranks are flipped
        // and Black, playing down the page, reads the diagram as it stands. A white pawn on e2 and
        // a black one on e7 both read 6, from the second row from the bottom.
        values[square] = diagram[RelativeSquare(Opponent(side), square)];
    }
    return values;
}

// For White, who plays up the page.
// clang-format off
constexpr std::array<PerSquare<int>, 6> PIECE_DIAGRAMS = {{
    {   // pawn
         0,  0,  0,  0,  0,  0,  0,  0,
         9, 10, 15, 17, 17, 14, 10,  9,
         8,  9, 14, 15, 15, 14,  9,  8,
         7,  9, 13, 19, 19, 13,  9,  7,
         6,  8, 12, 18, 18, 12,  8,  6,
         4,  6,  9, 10, 10,  9,  6,  4,
         8,  7,  7,  6,  6,  7,  7,  8,
         0,  0,  0,  0,  0,  0,  0,  0,
    },
    {   // knight
         2,  4,  6,  7,  7,  6,  4,  2,
         4,  6,  9, 10, 10,  9,  6,  4,
         6,  9, 12, 13, 13, 12,  9,  6,
         7, 10, 13, 15, 15, 13, 10,  7,
         7, 10, 13, 15, 15, 13, 10,  7,
         6,  9, 12, 13, 13, 12,  9,  6,
         4,  6,  9, 10, 10,  9,  6,  4,
         2,  4,  6,  7,  7,  6,  4,  2,
    },
    {   // bishop
         7,  8,  9, 10, 10,  9,  8,  7,
         8, 11, 12, 13, 13, 12, 11,  8,
         9, 12, 15, 16, 16, 15, 12,  9,
        10, 13, 16, 19, 19, 16, 13, 10,
        10, 13, 16, 19, 19, 16, 13, 10,
         9, 12, 15, 16, 16, 15, 12,  9,
         8, 11, 12, 13, 13, 12, 11,  8,
         7,  8,  9, 10, 10,  9,  8,  7,
    },
    {   // rook
        10, 11, 12, 13, 13, 12, 11, 10,
        11, 12, 13, 14, 14, 13, 12, 11,
        12, 13, 14, 15, 15, 14, 13, 12,
        13, 14, 15, 16, 16, 15, 14, 13,
        13, 14, 15, 16, 16, 15, 14, 13,
        12, 13, 14, 15, 15, 14, 13, 12,
        11, 12, 13, 14, 14, 13, 12, 11,
        10, 11, 12, 13, 13, 12, 11, 10,
    },
    {   // queen
        11, 12, 13, 14, 14, 13, 12, 11,
        10, 11, 12, 13, 13, 12, 11, 10,
         9, 10, 11, 12, 12, 11, 10,  9,
         8,  9, 10, 11, 11, 10,  9,  8,
         8,  9,  9, 11, 11,  9,  9,  8,
         7,  8,  9, 10, 10,  9,  8,  7,
         6,  7,  8,  9,  9,  8,  7,  6,
         5,  5,  6,  7,  7,  6,  5,  5,
    },
    {   // king
         8,  9, 10, 11, 11, 10,  9,  8,
         9, 10, 11, 12, 12, 11, 10,  9,
        10, 11, 12, 13, 13, 12, 11, 10,
        11, 12, 13, 14, 14, 13, 12, 11,
        11, 12, 13, 14, 14, 13, 12, 11,
        10, 11, 12, 13, 13, 12, 11, 10,
         9, 10, 11, 12, 12, 11, 10,  9,
         8,  9, 10, 11, 11, 10,  9,  8,
    },
}};
// clang-format on

inline constexpr auto PieceOnSquareValues = [] {
    // Filled during compilation, so a lookup at run time is plain indexing with no flipping of
    // ranks.
    PerColour<std::array<PerSquare<int>, 6>> values{};
    for (const Colour side : COLOURS) {
        for (const PieceType type : PIECE_TYPES) {
            // PAWN is 1 because EMPTY takes 0. The tables have no row for EMPTY, hence the
            // subtraction here and in the lookup.
            values[side][type - PAWN] = FromDiagram(PIECE_DIAGRAMS[type - PAWN], side);
        }
    }
    return values;
}();

// The type must be a real piece: EMPTY would index outside the table. The result is from the
// owner's point of view and positive for both colours. A white pawn going from e2 to e4 rises from
// 6 to 18, a gain of 12.
constexpr int PieceOnSquareValue(Colour side, PieceType type, Square square) {
    return PieceOnSquareValues[side][type - PAWN][square];
}
