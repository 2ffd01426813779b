// The Zobrist keys. They are valid once InitHashkeys has run, which must happen only once.
#pragma once

#include "bitboard/types.h"

extern Key SideToMoveKey;                                   // in the key when Black is to move
extern std::array<Key, 16> CastlingKeys;                    // by the set of rights
extern std::array<Key, SQUARE_NONE + 1> EnPassantKeys;      // SQUARE_NONE has a key too
extern PerColour<std::array<PerSquare<Key>, 6>> PieceKeys;  // read through PieceKey

void InitHashkeys();

inline Key PieceKey(Colour side, PieceType type, Square square) {
    return PieceKeys[side][type - PAWN][square];
}
