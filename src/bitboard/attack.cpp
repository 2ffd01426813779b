/*
 * Combines the precomputed attack tables with a position's piece sets. The functions look outward
 * from the square in question, so the tables must have been filled first. The exchange evaluation
 * makes no moves: it keeps the remaining attackers in a local set and uncovers the sliders behind
 * each capturer as it goes.
 */
#include "bitboard/attack.h"

#include <algorithm>

namespace {

// The slider, of either colour, that gets a clear line to `target` when `vacated` is left.
Bitboard XRay(Square target, Square vacated, const Position& position) {
    // A knight's jump gives DIR_NONE, for which nothing is found. With e4 as target and e2
    // vacated, only squares below e2 count, so a rook on e1 is found.
    const Direction line = Directions[target][vacated];
    const Bitboard beyond = vacated < target ? GetLowerSquares(vacated) : GetHigherSquares(vacated);
    return beyond & (SliderAttacksTo(WHITE, vacated, line, position) |
                     SliderAttacksTo(BLACK, vacated, line, position));
}

// `attackers` must hold a piece of `side`.
Square LeastValuableAttacker(Colour side, Bitboard attackers, const Position& position) {
    // The codes rise from pawn to king, so the king captures only when nothing else can.
    int type = PAWN;
    while ((attackers & position.bitboards[side][type]) == 0) ++type;
    return LeastSignificantBit(attackers & position.bitboards[side][type]);
}

}  // namespace

Bitboard SliderAttacksTo(Colour side, Square square, Direction line, const Position& position) {
    if (line == DIR_NONE) return 0;
    return GetSliderAttacks(square, line, position.occupied) & SlidersAlong(side, line, position);
}

Bitboard GetPinnedPieces(Colour side, Square king, const Position& position) {
    Bitboard sliders = (StraightSliders(Opponent(side), position) & RookLines[king]) |
                       (DiagonalSliders(Opponent(side), position) & BishopLines[king]);
    Bitboard pinned = 0;
    while (sliders != 0) {
        const Square slider = ClearLeastSignificantBit(sliders);
        const Bitboard shield = GetSquaresBetween(king, slider) & position.occupied;
        // An empty shield adds nothing, and a lone enemy piece is dropped by the mask at the end.
        if (!HasSeveral(shield)) pinned |= shield;
    }
    return pinned & position.bitboards[side][ALL_PIECES];
}

Bitboard GetBlockMoves(Colour side, Square square, const Position& position) {
    const auto& own = position.bitboards[side];
    const Bitboard single_pushes = Forward(side, own[PAWN]) & ~position.occupied;
    // Pawns count by their pushes, not their attacks, so they are taken out here and added back
    // below.
    Bitboard blockers = AttacksTo(side, square, position) & ~(own[PAWN] | own[KING]);
    if (Contains(single_pushes, square)) {
        blockers |= Bit(square + EnPassantOffset[side]);
    } else if (RankOf(RelativeSquare(side, square)) == RankOf(A4) &&
               Contains(single_pushes, square + EnPassantOffset[side])) {
        blockers |= Bit(square + 2 * EnPassantOffset[side]);
    }
    return blockers;
}

int StaticExchangeEvaluation(Move move, const Position& position) {
    const Square target = Destination(move);
    Square capturer = Origin(move);
    Bitboard attackers = AttacksTo(WHITE, target, position) | AttacksTo(BLACK, target, position);

    // gain[n] is what the side making the n-th capture has won if the exchange ends there.
    std::array<int, 2 * MAX_PIECES + 2> gain;
    gain[0] = PieceValues[position.board[target]];
    int last = 0;
    for (Colour side = Opponent(position.side_to_move);; side = Opponent(side)) {
        attackers = (attackers & ~Bit(capturer)) | XRay(target, capturer, position);
        if ((attackers & position.bitboards[side][ALL_PIECES]) == 0) break;
        // The piece that has just captured is the next at stake, so this must come before
        // `capturer` changes. Say a piece worth 5 takes one worth 1 and is retaken: the gains are
        // 1 and 5 - 1 = 4, and the fold at the end returns min(1, -4) = -4.
        gain[last + 1] = PieceValues[position.board[capturer]] - gain[last];
        ++last;
        capturer = LeastValuableAttacker(side, attackers, position);
    }

    // Neither side has to recapture.
    for (; last > 0; --last) gain[last - 1] = std::min(gain[last - 1], -gain[last]);
    return gain[0];
}
