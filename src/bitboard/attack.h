// Questions about one square of a position: who attacks it, who is pinned to it, who can step
// onto it, and what an exchange on it is worth. Nothing here changes the position.
#pragma once

#include "bitboard/bitboard.h"
#include "position/record.h"

inline Bitboard DiagonalSliders(Colour side, const Position& position) {
    return position.bitboards[side][BISHOP] | position.bitboards[side][QUEEN];
}

inline Bitboard StraightSliders(Colour side, const Position& position) {
    return position.bitboards[side][ROOK] | position.bitboards[side][QUEEN];
}

// The sliders of `side` that move along lines of the given type.
inline Bitboard SlidersAlong(Colour side, Direction line, const Position& position) {
    assert(line != DIR_NONE);
    return line <= DIR_FILE ? StraightSliders(side, position) : DiagonalSliders(side, position);
}

// The pieces of `side` that would attack the square if only `occupied` blocked the lines.
inline Bitboard AttacksTo(Colour side, Square square, const Position& position, Bitboard occupied) {
    const auto& own = position.bitboards[side];
    Bitboard attackers = (PawnAttacks[square][Opponent(side)] & own[PAWN]) |
                         (KnightAttacks[square] & own[KNIGHT]) | (KingAttacks[square] & own[KING]);
    if (const Bitboard sliders = StraightSliders(side, position) & RookLines[square]) {
        attackers |= GetRookAttacks(square, occupied) & sliders;
    }
    if (const Bitboard sliders = DiagonalSliders(side, position) & BishopLines[square]) {
        attackers |= GetBishopAttacks(square, occupied) & sliders;
    }
    return attackers;
}

inline Bitboard AttacksTo(Colour side, Square square, const Position& position) {
    return AttacksTo(side, square, position, position.occupied);
}

inline bool IsKingAttacked(Colour side, const Position& position) {
    return AttacksTo(Opponent(side), position.king_square[side], position) != 0;
}

// The sliders of `side` that see the square along one line; none for DIR_NONE.
Bitboard SliderAttacksTo(Colour side, Square square, Direction line, const Position& position);

// The pieces of `side` that stand alone between its king and an enemy slider.
Bitboard GetPinnedPieces(Colour side, Square king, const Position& position);

// The pieces of `side`, pinned or not, that can move to an empty square. Never the king.
Bitboard GetBlockMoves(Colour side, Square square, const Position& position);

// The material that the side to move wins by the move if both sides then recapture on its
// destination for as long as it pays. Pins, promotions and pawns taken en passant do not count.
int StaticExchangeEvaluation(Move move, const Position& position);
