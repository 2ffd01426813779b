// The move word and the position record.
#pragma once

#include "bitboard/types.h"

// Bits 0-5 destination, 6-11 origin, 12-14 captured piece, 15-17 moving piece, 18-20 promotion,
// 21 MOVE_EP_FLAG. An en-passant capture has no captured piece: its destination gives it away.
using Move = std::uint32_t;

constexpr Move MOVE_NULL = 0;            // passes the turn, and ends lists and lines
constexpr Move MOVE_NONE = 1U << 31;     // a text that is no move
constexpr Move MOVE_EP_FLAG = 1U << 21;  // a double push that may be taken en passant

// Each is both a castling move and the bit of the right to make it.
constexpr Move CASTLE_WHITE_KINGSIDE = 1;
constexpr Move CASTLE_WHITE_QUEENSIDE = 2;
constexpr Move CASTLE_BLACK_KINGSIDE = 4;
constexpr Move CASTLE_BLACK_QUEENSIDE = 8;

constexpr Move MakeMove(Square from, Square to, PieceType mover, PieceType captured = EMPTY) {
    return Move(to + (from << 6) + (captured << 12) + (mover << 15));
}

constexpr Move WithPromotion(Move move, PieceType type) { return move | Move(type << 18); }

constexpr Square Destination(Move move) { return Square(move & 63); }
constexpr Square Origin(Move move) { return Square(move >> 6 & 63); }
constexpr PieceType Captured(Move move) { return PieceType(move >> 12 & 7); }
constexpr PieceType Mover(Move move) { return PieceType(move >> 15 & 7); }
constexpr PieceType Promotion(Move move) { return PieceType(move >> 18 & 7); }
constexpr bool IsCastling(Move move) { return move != MOVE_NULL && move <= CASTLE_BLACK_QUEENSIDE; }

constexpr bool IsCaptureOrPromotion(Move move) { return (move & (7 << 12 | 7 << 18)) != 0; }

constexpr bool IsDoublePush(Move move) {
    const int distance = Destination(move) - Origin(move);
    return Mover(move) == PAWN && (distance == 16 || distance == -16);
}

enum Wing : unsigned { KINGSIDE, QUEENSIDE };

inline constexpr std::array WINGS = {KINGSIDE, QUEENSIDE};

template <typename T>
using PerWing = std::array<T, 2>;

inline constexpr PerColour<PerWing<Move>> CastlingRightBits = {{
    {CASTLE_WHITE_KINGSIDE, CASTLE_WHITE_QUEENSIDE},
    {CASTLE_BLACK_KINGSIDE, CASTLE_BLACK_QUEENSIDE},
}};
constexpr int ALL_CASTLING_RIGHTS = 15;

// Castling ends on the same squares wherever king and rook started.
inline constexpr PerColour<PerWing<Square>> CastlingKingTargets = {{{G1, C1}, {G8, C8}}};
inline constexpr PerColour<PerWing<Square>> CastlingRookTargets = {{{F1, D1}, {F8, D8}}};

constexpr Colour CastlingColour(Move move) { return move < CASTLE_BLACK_KINGSIDE ? WHITE : BLACK; }

constexpr Wing CastlingWing(Move move) {
    return (move & (CASTLE_WHITE_KINGSIDE | CASTLE_BLACK_KINGSIDE)) != 0 ? KINGSIDE : QUEENSIDE;
}

// Where one colour's rooks and king start. A rook without a right has SQUARE_NONE.
struct CastlingSquares {
    Square kingside_rook;
    Square queenside_rook;
    Square king;
};

constexpr Square CastlingRook(const CastlingSquares& squares, Wing wing) {
    return wing == KINGSIDE ? squares.kingside_rook : squares.queenside_rook;
}

enum CastlingNotation {
    NOTATION_STANDARD,  // e1g1; KQkq in a FEN
    NOTATION_XFEN,      // written like the standard
    NOTATION_SHREDDER,  // e1h1, the king onto its rook; rook files in a FEN
    NOTATION_LETTERS,   // O-O and O-O-O
};

// From a pawn's square to the square behind it, by the pawn's colour.
inline constexpr PerColour<int> EnPassantOffset = {-8, +8};

inline constexpr std::array<int, 7> PieceValues = {0, 100, 310, 315, 520, 950, 32767};

constexpr int MAX_PIECES = 16;  // of one colour
constexpr int MAX_PLY = 100;    // of a search, the root being ply 0

// More moves than the longest input line can spell, with room for a search on top.
constexpr int MAX_GAME_LENGTH = 32768;
constexpr int HISTORY_SIZE = MAX_GAME_LENGTH + MAX_PLY;

// A move, and what the position held before it.
struct MoveHistoryEntry {
    Move move;
    Key hash_key;
    Key pawn_key;
    PerColour<int> posq;
    int halfmove_clock;
    Square ep_square;
    int castling_info;
    bool in_check;
};

// Index into Position::bitboards, beside the piece types.
constexpr int ALL_PIECES = 0;

// All of a position but the moves that led to it.
struct BoardState {
    PerColour<std::array<Bitboard, 7>> bitboards;
    Bitboard occupied;
    Key hash_key;
    Key pawn_key;
    PerSquare<PieceType> board;
    PerColour<Square> king_square;
    PerColour<CastlingSquares> castling_squares;
    bool in_check;
    PerColour<int> material;  // sum of PieceValues, without the king
    PerColour<int> posq;      // sum of PieceOnSquareValues
    Colour side_to_move;
    Square ep_square;
    int castling_info;   // the rights still held
    int halfmove_clock;  // moves since the last capture or pawn move
    int halfmove_count;  // history records in use
    int movenumber;
    CastlingNotation castling_notation;  // as found in the FEN
};

// More than a megabyte: keep it off the stack.
struct Position : BoardState {
    std::array<MoveHistoryEntry, HISTORY_SIZE> history;
};

constexpr bool HasCastlingRight(const Position& position, Colour side, Wing wing) {
    return (position.castling_info & CastlingRightBits[side][wing]) != 0;
}

constexpr bool IsEnPassant(Move move, Square ep_square) {
    return Destination(move) == ep_square && Mover(move) == PAWN;
}

// The colour of the piece on an occupied square.
constexpr Colour ColourOn(const Position& position, Square square) {
    return Colour(position.bitboards[BLACK][ALL_PIECES] >> square & 1);
}
