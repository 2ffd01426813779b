/*
 * Spells moves as text and reads them back. A castling move yields a colour and a wing but no
 * squares, so both directions look up the start squares in the position. Reading tries castling
 * first and then builds a move with the captured piece and en-passant flag that the generator
 * would give it, since IsLegal compares whole moves.
 */
#include "position/move.h"

#include "position/movegenerator.h"

namespace {

constexpr auto SquareNames = [] {
    std::array<std::array<char, 3>, SQUARE_NONE + 1> names{};
    for (Square square = A1; square <= H8; ++square) {
        names[square] = {char('a' + FileOf(square)), char('1' + RankOf(square))};
    }
    names[SQUARE_NONE] = {'-'};
    return names;
}();

constexpr std::string_view PromotionChars = " pnbrqk";

// Five characters are set and the sixth stays zero, so that PrintMove can pass the array on as a
// string.
MoveText Coordinates(Square from, Square to, PieceType promotion = EMPTY) {
    return {SquareNames[from][0], SquareNames[from][1], SquareNames[to][0], SquareNames[to][1],
            PromotionChars[promotion]};
}

// The castling that a king's move stands for, onto its rook or by two squares, or MOVE_NONE.
Move CastlingByKing(const Position& position, Square from, Square to) {
    const Colour side = position.side_to_move;
    for (const Wing wing : WINGS) {
        const Square rook = CastlingRook(position.castling_squares[side], wing);
        // Once the right is gone, this may be a square to which the king simply steps.
        if (HasCastlingRight(position, side, wing) && to == rook) {
            return CastlingRightBits[side][wing];
        }
    }
    for (const Wing wing : WINGS) {
        // The right is not asked for here: no plain king step spans two files, so IsLegal can sort
        // it out.
        if (from == RelativeSquare(side, E1) && to == CastlingKingTargets[side][wing]) {
            return CastlingRightBits[side][wing];
        }
    }
    return MOVE_NONE;
}

Move WithPromotionLetter(Move move, char letter) {
    // Capitals and a blank match nothing, so text from MoveToString must lose its trailing blank
    // before it is read back.
    for (const PieceType type : {KNIGHT, BISHOP, ROOK, QUEEN}) {
        if (letter == PromotionChars[type]) return WithPromotion(move, type);
    }
    return MOVE_NONE;
}

}  // namespace

const char* SquareName(Square square) {
    return SquareNames[square >= A1 && square <= H8 ? square : SQUARE_NONE].data();
}

Square ReadSquare(char file, char rank) {
    if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return SQUARE_NONE;
    return MakeSquare(file - 'a', rank - '1');
}

MoveText MoveToString(Move move, const Position& position, CastlingNotation notation) {
    if (!IsCastling(move)) return Coordinates(Origin(move), Destination(move), Promotion(move));

    const Colour side = CastlingColour(move);
    const Wing wing = CastlingWing(move);
    const CastlingSquares& start = position.castling_squares[side];
    // White's kingside castling from the usual squares comes out as e1h1, O-O or, by default,
    // e1g1.
    switch (notation) {
        case NOTATION_SHREDDER: return Coordinates(start.king, CastlingRook(start, wing));
        case NOTATION_LETTERS: return wing == KINGSIDE ? MoveText{"O-O"} : MoveText{"O-O-O"};
        default: return Coordinates(RelativeSquare(side, E1), CastlingKingTargets[side][wing]);
    }
}

void PrintMove(std::FILE* stream, Move move, const Position& position, CastlingNotation notation) {
    std::fputs(MoveToString(move, position, notation).data(), stream);
}

Move CoordinatesToNumeric(std::string_view text, const Position& position) {
    const Colour side = position.side_to_move;
    if (text == "O-O" || text == "0-0") return CastlingRightBits[side][KINGSIDE];
    if (text == "O-O-O" || text == "0-0-0") return CastlingRightBits[side][QUEENSIDE];
    if (text.size() < 4) return MOVE_NONE;

    const Bitboard own = position.bitboards[side][ALL_PIECES];
    const Square from = ReadSquare(text[0], text[1]);
    const Square to = ReadSquare(text[2], text[3]);
    if (from == SQUARE_NONE || to == SQUARE_NONE || !Contains(own, from)) return MOVE_NONE;
    if (position.board[from] == KING) {
        // Has to precede the test for an own piece on `to`, which would turn down a king moving
        // onto its rook.
        const Move castling = CastlingByKing(position, from, to);
        if (castling != MOVE_NONE) return castling;
    }
    if (Contains(own, to)) return MOVE_NONE;

    Move move = MakeMove(from, to, position.board[from], position.board[to]);
    // A double push by White lands on rank 4, which is the EnPassantRank of Black.
    if (IsDoublePush(move) && Contains(EnPassantRank[Opponent(side)], to)) {
        move |= EnPassantFlag(position, to);
    }
    return text.size() == 4 ? move : WithPromotionLetter(move, text[4]);
}
