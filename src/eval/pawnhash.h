// The table of pawn structures, by pawn key. It keeps its contents from game to game.
#pragma once

#include "bitboard/types.h"

// What the pawns alone decide. One entry fills one cache line.
struct alignas(64) PawnInfo {
    Key key;
    Bitboard open_files;            // whole files without a pawn
    PerColour<Bitboard> half_open;  // whole files with enemy pawns only
    PerColour<Bitboard> passed;     // no enemy pawn ahead, on this file or the next
    PerColour<Bitboard> backward;   // no own pawn level or behind on the next files
};

extern std::array<PawnInfo, 1 << 16> PawnHashtable;

void InitPawnHashtable();

// The one entry that can hold this key. It may hold another.
inline PawnInfo& QueryPawnInfo(Key pawn_key) {
    return PawnHashtable[pawn_key & (PawnHashtable.size() - 1)];
}
