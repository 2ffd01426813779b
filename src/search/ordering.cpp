#include "search/ordering.h"

#include "bitboard/attack.h"
#include "position/piece_square.h"

namespace {

// Captures score the material they win and quiet moves the piece-square value they gain.
constexpr int ORDER_FIRST_HASH_MOVE = INT_MAX;
constexpr int ORDER_SECOND_HASH_MOVE = INT_MAX - 1;
constexpr int ORDER_MATE_KILLER = INT_MAX - 2;
constexpr int ORDER_QUEEN_PROMOTION = 32767;
constexpr int ORDER_KILLER = 50;
constexpr int ORDER_CASTLING = 30;
constexpr int ORDER_UNDERPROMOTION = -32768;  // plus the piece type

constexpr int ORDER_QUIESCENCE_PROMOTION = 5;
constexpr int ORDER_QUIESCENCE_EN_PASSANT = 1;

// A move that scores this much comes early enough without being a killer.
constexpr int KILLER_SCORE_LIMIT = 100;

bool IsEither(Move move, const MovePair& pair) { return move == pair[0] || move == pair[1]; }

// Plays the exchange out only where the capture might lose.
int CaptureScore(Move move, const Position& position) {
    const int victim = PieceValues[Captured(move)];
    if (Mover(move) == KING) return victim;
    if (Mover(move) < Captured(move)) return victim - PieceValues[Mover(move)];
    return StaticExchangeEvaluation(move, position);
}

int MoveScore(Move move, const PlyInfo& node, const Position& position) {
    if (move == node.hash_moves[0]) return ORDER_FIRST_HASH_MOVE;
    if (move == node.hash_moves[1]) return ORDER_SECOND_HASH_MOVE;
    if (IsEither(move, node.mate_killers)) return ORDER_MATE_KILLER;
    if (IsCaptureOrPromotion(move)) {
        if (Promotion(move) == EMPTY) return CaptureScore(move, position);
        return Promotion(move) == QUEEN ? ORDER_QUEEN_PROMOTION
                                        : ORDER_UNDERPROMOTION + Promotion(move);
    }
    if (IsCastling(move)) return ORDER_CASTLING;
    if (IsEither(move, node.killers)) return ORDER_KILLER;
    return PieceOnSquareValue(position.side_to_move, Mover(move), Destination(move)) -
           PieceOnSquareValue(position.side_to_move, Mover(move), Origin(move));
}

// Negative for a move that is not worth searching.
int QuiescenceScore(Move move, const Position& position) {
    if (Captured(move) != EMPTY) return CaptureScore(move, position);
    if (IsEnPassant(move, position.ep_square)) return ORDER_QUIESCENCE_EN_PASSANT;
    const bool queens = Promotion(move) == QUEEN && StaticExchangeEvaluation(move, position) == 0;
    return queens ? ORDER_QUIESCENCE_PROMOTION : -1;
}

}  // namespace

void SortMoves(PlyInfo& node) {
    const Position& position = *node.generator.position;
    for (MoveListEntry& entry : Entries(node.generator)) {
        entry.score = MoveScore(entry.move, node, position);
    }
}

void SortQuiescenceMoves(PlyInfo& node) {
    const Position& position = *node.generator.position;
    for (MoveListEntry& entry : Entries(node.generator)) {
        entry.score = QuiescenceScore(entry.move, position);
        if (entry.score < 0) entry = SPENT_ENTRY;
    }
}

// A move reaches the second slot by cutting off twice running, not by being pushed there.
void RecordKiller(Move move, int score, bool is_mate, PlyInfo& node) {
    if (!is_mate && score >= KILLER_SCORE_LIMIT) return;
    MovePair& killers = is_mate ? node.mate_killers : node.killers;
    killers[move == killers[0] ? 1 : 0] = move;
}
