// The table of pawn structures, by pawn key. It keeps its contents from game to game.
#pragma once

#include "bitboard/types.h"

// What the pawns alone decide. One entry fills one cache line.
struct alignas(64) PawnInfo {
    Key key;
    Bitboard open_files;       // whole files without a pawn
    Bitboard half_open_white;  // whole files with enemy pawns only
    Bitboard half_open_black;
    Bitboard passed_white;  // no enemy pawn ahead, on this file or the next
    Bitboard passed_black;
    Bitboard backward_white;  // no own pawn level or behind on the next files
    Bitboard backward_black;
};

constexpr Bitboard HalfOpen(const PawnInfo& pawns, Colour side) {
    return side == WHITE ? pawns.half_open_white : pawns.half_open_black;
}

constexpr Bitboard Passed(const PawnInfo& pawns, Colour side) {
    return side == WHITE ? pawns.passed_white : pawns.passed_black;
}

constexpr Bitboard Backward(const PawnInfo& pawns, Colour side) {
    return side == WHITE ? pawns.backward_white : pawns.backward_black;
}

extern std::array<PawnInfo, 1 << 16> PawnHashtable;

void InitPawnHashtable();

// The one entry that can hold this key. It may hold another.
inline PawnInfo& QueryPawnInfo(Key pawn_key) {
    return PawnHashtable[pawn_key & (PawnHashtable.size() - 1)];
}
