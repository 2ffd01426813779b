/*
 * Sets positions up and makes and unmakes moves on them, keeping piece sets, board, keys and sums
 * in step. Making a move first saves a history record, then changes the pieces through Put, Lift
 * and Shift, which update keys and sums as they go. Unmaking copies the record back and runs the
 * same helpers in reverse with that bookkeeping compiled out. A position set up by hand has no
 * valid keys or sums until CompletePosition has calculated them, and moves may be made only after
 * that.
 */
#include "position/position.h"

#include "bitboard/attack.h"
#include "bitboard/hashing.h"
#include "position/piece_square.h"

namespace {

// Holds types without colours; SetStartingPosition gives the lower four ranks to White and the
// rest to Black.
constexpr auto StartingBoard = [] {
    constexpr std::array BACK_RANK = {ROOK, KNIGHT, BISHOP, QUEEN, KING, BISHOP, KNIGHT, ROOK};
    PerSquare<PieceType> board{};
    for (int file = 0; file < 8; ++file) {
        board[A1 + file] = board[A8 + file] = BACK_RANK[file];
        board[A2 + file] = board[A7 + file] = PAWN;
    }
    return board;
}();

// XOR makes the order of the pieces irrelevant and is its own inverse, so Account can add or
// remove one piece with the same operation and still agree with this sum from scratch.
Key KeyOfPieces(const Position& position, PieceType type) {
    Key key = 0;
    for (const Colour side : COLOURS) {
        for (Bitboard pieces = position.bitboards[side][type]; pieces != 0;) {
            key ^= PieceKey(side, type, ClearLeastSignificantBit(pieces));
        }
    }
    return key;
}

// Rights and en-passant square have to be XORed out before they change and in again afterwards.
// SQUARE_NONE has a key of its own, so it needs no special case.
Key KeyOfRights(const Position& position) {
    return CastlingKeys[position.castling_info] ^ EnPassantKeys[position.ep_square];
}

// Making a move has to update keys and piece-square sums. Unmaking copies them from the history.
enum Pass { MAKE, UNMAKE };

// Flips bits without looking at them, so the caller must know whether the piece is there. Leaves
// `occupied` alone.
void Toggle(Position& position, Colour side, PieceType type, Bitboard squares) {
    position.bitboards[side][type] ^= squares;
    position.bitboards[side][ALL_PIECES] ^= squares;
}

// A piece enters (+1) or leaves (-1) the keys and the piece-square sum.
template <Pass PASS>
void Account(Position& position, Colour side, PieceType type, Square square, int sign) {
    // Unmaking skips this because the history record restores all three values. Material is not in
    // the record, which is why Put and Lift adjust it in both passes.
    if constexpr (PASS == MAKE) {
        const Key key = PieceKey(side, type, square);
        position.hash_key ^= key;
        if (type == PAWN) position.pawn_key ^= key;
        position.posq[side] += sign * PieceOnSquareValue(side, type, square);
    }
}

template <Pass PASS>
void Put(Position& position, Colour side, PieceType type, Square square) {
    Toggle(position, side, type, Bit(square));
    position.board[square] = type;
    position.material[side] += PieceValues[type];
    Account<PASS>(position, side, type, square, +1);
}

template <Pass PASS>
void Lift(Position& position, Colour side, PieceType type, Square square) {
    Toggle(position, side, type, Bit(square));
    position.board[square] = EMPTY;
    position.material[side] -= PieceValues[type];
    Account<PASS>(position, side, type, square, -1);
}

// The two squares may be the same: a king can castle without moving.
template <Pass PASS>
void Shift(Position& position, Colour side, PieceType type, Square from, Square to) {
    // When both squares are the same, the two bits cancel and the sets stay unchanged.
    Toggle(position, side, type, Bit(from) ^ Bit(to));
    // Emptying comes first so that a piece that stays where it is does not vanish from `board`.
    position.board[from] = EMPTY;
    position.board[to] = type;
    Account<PASS>(position, side, type, from, -1);
    Account<PASS>(position, side, type, to, +1);
}

template <Pass PASS>
void Castle(Position& position, Colour side, Wing wing) {
    const CastlingSquares& start = position.castling_squares[side];
    const std::array king = {start.king, CastlingKingTargets[side][wing]};
    const std::array rook = {CastlingRook(start, wing), CastlingRookTargets[side][wing]};
    // Unmaking swaps the indices. White's usual kingside castling lifts the rook from h1, moves
    // the king from e1 to g1 and puts the rook on f1; unmaking lifts it from f1, moves the king
    // back to e1 and puts the rook on h1.
    constexpr int FROM = PASS == MAKE ? 0 : 1;
    constexpr int TO = 1 - FROM;

    // The rook is off the board while the king moves: either may land where the other stood.
    Lift<PASS>(position, side, ROOK, rook[FROM]);
    Shift<PASS>(position, side, KING, king[FROM], king[TO]);
    Put<PASS>(position, side, ROOK, rook[TO]);
    position.king_square[side] = king[TO];
}

// Does not touch the key: SetMoveOf exchanges the key of the rights around the whole move.
// Clearing a right already lost changes nothing.
void LoseRight(Position& position, Colour side, Wing wing) {
    position.castling_info &= ~int(CastlingRightBits[side][wing]);
}

void LoseBothRights(Position& position, Colour side) {
    for (const Wing wing : WINGS) LoseRight(position, side, wing);
}

// Serves both a rook that moves away and one that is captured at home. A rook on any other square
// matches neither wing.
void LoseRightOfRook(Position& position, Colour side, Square rook) {
    for (const Wing wing : WINGS) {
        if (rook == CastlingRook(position.castling_squares[side], wing)) {
            LoseRight(position, side, wing);
        }
    }
}

void SetPawnMove(Position& position, Colour side, Move move, Square old_ep_square) {
    const Square to = Destination(move);
    // Overrides the increment SetMoveOf has already made.
    position.halfmove_clock = 0;
    if (Promotion(move) != EMPTY) {
        Lift<MAKE>(position, side, PAWN, Origin(move));
        Put<MAKE>(position, side, Promotion(move), to);
        return;
    }
    Shift<MAKE>(position, side, PAWN, Origin(move), to);
    // Only an en-passant capture can bring a pawn to this square, since the pushed pawn blocks the
    // way straight ahead. White capturing on d6 removes the pawn from d5, eight squares back.
    if (to == old_ep_square) Lift<MAKE>(position, Opponent(side), PAWN, to + EnPassantOffset[side]);
    // After e2e4 this is e3. Without the flag the square stays SQUARE_NONE.
    if ((move & MOVE_EP_FLAG) != 0) position.ep_square = to + EnPassantOffset[side];
}

void SetOrdinaryMove(Position& position, Colour side, Move move, Square old_ep_square) {
    const Square from = Origin(move);
    const Square to = Destination(move);
    if (Captured(move) != EMPTY) {
        // The victim has to leave before the mover arrives, or Lift would wipe the mover from
        // `board`.
        Lift<MAKE>(position, Opponent(side), Captured(move), to);
        position.halfmove_clock = 0;
        if (Captured(move) == ROOK) LoseRightOfRook(position, Opponent(side), to);
    }
    if (Mover(move) == PAWN) {
        SetPawnMove(position, side, move, old_ep_square);
        return;
    }
    Shift<MAKE>(position, side, Mover(move), from, to);
    if (Mover(move) == ROOK) LoseRightOfRook(position, side, from);
    if (Mover(move) == KING) {
        position.king_square[side] = to;
        LoseBothRights(position, side);
    }
}

// Expects the en-passant square to be restored already, as that is how it recognises such a
// capture. The mover leaves its destination before the victim returns, because Shift empties the
// square it comes from.
void UnsetOrdinaryMove(Position& position, Colour side, Move move) {
    const Square from = Origin(move);
    const Square to = Destination(move);
    if (Promotion(move) != EMPTY) {
        Lift<UNMAKE>(position, side, Promotion(move), to);
        Put<UNMAKE>(position, side, PAWN, from);
    } else {
        Shift<UNMAKE>(position, side, Mover(move), to, from);
    }
    if (Mover(move) == KING) position.king_square[side] = from;
    if (Captured(move) != EMPTY) {
        Put<UNMAKE>(position, Opponent(side), Captured(move), to);
    } else if (IsEnPassant(move, position.ep_square)) {
        Put<UNMAKE>(position, Opponent(side), PAWN, to + EnPassantOffset[side]);
    }
}

Bitboard AllPieces(const Position& position) {
    return position.bitboards[WHITE][ALL_PIECES] | position.bitboards[BLACK][ALL_PIECES];
}

// Flattening inlines all the helpers above, so that each colour gets code of its own.
template <Colour SIDE>
[[gnu::flatten]] void SetMoveOf(Position& position, Move move) {
    assert(position.halfmove_count < HISTORY_SIZE);
    const Square old_ep_square = position.ep_square;
    // Saved before anything changes, so that the record describes the position in which the move
    // was chosen.
    position.history[position.halfmove_count++] = {
        .move = move,
        .hash_key = position.hash_key,
        .pawn_key = position.pawn_key,
        .posq = position.posq,
        .halfmove_clock = position.halfmove_clock,
        .ep_square = position.ep_square,
        .castling_info = position.castling_info,
        .in_check = position.in_check,
    };

    // Takes out the old rights and en-passant square while the position still holds them, and
    // switches the side to move.
    position.hash_key ^= KeyOfRights(position) ^ SideToMoveKey;
    position.ep_square = SQUARE_NONE;
    // A null move counts here too. Captures and pawn moves reset the clock to 0 further on.
    position.halfmove_clock += 1;
    if (SIDE == BLACK) ++position.movenumber;

    if (IsCastling(move)) {
        Castle<MAKE>(position, SIDE, CastlingWing(move));
        LoseBothRights(position, SIDE);
    } else if (move != MOVE_NULL) {
        SetOrdinaryMove(position, SIDE, move, old_ep_square);
    }

    position.hash_key ^= KeyOfRights(position);
    // The helpers change only the sets of each colour, so the union is renewed once, after the
    // last piece has moved and before the test for check.
    position.occupied = AllPieces(position);
    position.side_to_move = Opponent(SIDE);
    position.in_check = IsKingAttacked(Opponent(SIDE), position);
}

template <Colour SIDE>
[[gnu::flatten]] void UnsetMoveOf(Position& position) {
    assert(position.halfmove_count > 0);
    // The record stays in the array when the count drops, so this reference remains good
    // throughout.
    const MoveHistoryEntry& before = position.history[--position.halfmove_count];
    position.hash_key = before.hash_key;
    position.pawn_key = before.pawn_key;
    position.posq = before.posq;
    position.halfmove_clock = before.halfmove_clock;
    position.ep_square = before.ep_square;
    position.castling_info = before.castling_info;
    position.in_check = before.in_check;
    if (SIDE == BLACK) --position.movenumber;

    if (IsCastling(before.move)) {
        Castle<UNMAKE>(position, SIDE, CastlingWing(before.move));
    } else if (before.move != MOVE_NULL) {
        UnsetOrdinaryMove(position, SIDE, before.move);
    }

    position.occupied = AllPieces(position);
    position.side_to_move = SIDE;
}

}  // namespace

void SetStartingPosition(Position& position) {
    ClearBoard(position);
    for (Square square = A1; square <= H8; ++square) {
        if (StartingBoard[square] == EMPTY) continue;
        PlacePiece(position, square < A5 ? WHITE : BLACK, StartingBoard[square], square);
    }
    // The order is kingside rook, queenside rook, king.
    position.castling_squares = {{{H1, A1, E1}, {H8, A8, E8}}};
    position.castling_info = ALL_CASTLING_RIGHTS;
    position.movenumber = 1;
    CompletePosition(position);
}

void ClearBoard(Position& position) {
    // Resets the board state but not the large history; the count of records in use becomes 0 and
    // White is to move.
    static_cast<BoardState&>(position) = {};
    // Zero would mean a1, a real square, so absent squares have to be marked explicitly.
    position.castling_squares.fill({SQUARE_NONE, SQUARE_NONE, SQUARE_NONE});
    position.ep_square = SQUARE_NONE;
}

void PlacePiece(Position& position, Colour side, PieceType type, Square square) {
    assert(position.board[square] == EMPTY);
    Toggle(position, side, type, Bit(square));
    position.board[square] = type;
    position.occupied |= Bit(square);
    if (type == KING) position.king_square[side] = square;
}

// Side to move, rights and en-passant square must be final by now, since the key and the check
// flag depend on them.
void CompletePosition(Position& position) {
    position.hash_key = CalculatePositionKey(position);
    position.pawn_key = CalculatePawnKey(position);
    for (const Colour side : COLOURS) {
        position.material[side] = CalculateMaterial(position, side);
        position.posq[side] = CalculatePieceOnSquareValue(position, side);
    }
    position.in_check = IsKingAttacked(position.side_to_move, position);
    position.history.fill({MOVE_NULL, 0, 0, {}, 0, SQUARE_NONE, 0, false});
}

int CalculatePieceOnSquareValue(const Position& position, Colour side) {
    int sum = 0;
    for (const PieceType type : PIECE_TYPES) {
        for (Bitboard pieces = position.bitboards[side][type]; pieces != 0;) {
            sum += PieceOnSquareValue(side, type, ClearLeastSignificantBit(pieces));
        }
    }
    return sum;
}

int CalculateMaterial(const Position& position, Colour side) {
    int sum = 0;
    // The king is left out. The starting position gives each side 800 + 620 + 630 + 1040 + 950 =
    // 4040.
    for (const PieceType type : {PAWN, KNIGHT, BISHOP, ROOK, QUEEN}) {
        sum += BitCount(position.bitboards[side][type]) * PieceValues[type];
    }
    return sum;
}

Key CalculatePositionKey(const Position& position) {
    Key key = KeyOfRights(position) ^ (position.side_to_move == BLACK ? SideToMoveKey : 0);
    for (const PieceType type : PIECE_TYPES) key ^= KeyOfPieces(position, type);
    return key;
}

Key CalculatePawnKey(const Position& position) { return KeyOfPieces(position, PAWN); }

void SetMove(Position& position, Move move) {
    position.side_to_move == WHITE ? SetMoveOf<WHITE>(position, move)
                                   : SetMoveOf<BLACK>(position, move);
}

Key GuessKeyAfter(const Position& position, Move move) {
    const Colour side = position.side_to_move;
    // The rights' key is left in, as if none were lost, and the en-passant square is assumed to
    // become SQUARE_NONE.
    Key key = position.hash_key ^ SideToMoveKey ^ EnPassantKeys[position.ep_square] ^
              EnPassantKeys[SQUARE_NONE];
    // Castling moves and MOVE_NULL have no mover in their bits. For the null move the guess is
    // therefore exact.
    if (Mover(move) != EMPTY) {
        key ^= PieceKey(side, Mover(move), Origin(move)) ^
               PieceKey(side, Mover(move), Destination(move));
    }
    if (Captured(move) != EMPTY) key ^= PieceKey(Opponent(side), Captured(move), Destination(move));
    return key;
}

void UnsetMove(Position& position) {
    // The side to move is the opponent of the one that made the last move, so Black to move means
    // taking back White's.
    position.side_to_move == BLACK ? UnsetMoveOf<WHITE>(position) : UnsetMoveOf<BLACK>(position);
}
