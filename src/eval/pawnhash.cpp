#include "eval/pawnhash.h"

#include "bitboard/bitboard.h"

std::array<PawnInfo, 1 << 16> PawnHashtable;

// A board without pawns has the key 0, so a cleared entry has to be its true analysis.
void InitPawnHashtable() {
    PawnInfo no_pawns{};
    no_pawns.open_files = ALL_SQUARES;
    PawnHashtable.fill(no_pawns);
}
