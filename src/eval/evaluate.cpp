/*
 * Scores a position from the point of view of the side to move. Evaluate asks the cache, which
 * holds scores as White sees them, and on a miss calls EvaluateForWhite. Endings against a bare
 * king have their own formula there; other positions get their pawn sets from
 * AnalysePawnStructure, and the terms that use them are summed for each colour. Black's sum is
 * subtracted from White's, and Trades is added once for both. The pawn sets are a reference into
 * the pawn cache, valid until another position takes over the slot.
 */
#include "eval/evaluate.h"

#include "bitboard/bitboard.h"
#include "eval/evalcache.h"
#include "position/piece_square.h"

namespace {

// BitCount for a set that seldom has more than two squares.
constexpr int CountFew(Bitboard set) {
    // Removes the lowest square. With two squares set, one remains and the sum is 1 + 1; an empty
    // set gives 0 + 0. BitCount is needed only from three squares on.
    const Bitboard rest = set & (set - 1);
    return HasSeveral(rest) ? BitCount(set) : int(set != 0) + int(rest != 0);
}

// Worked out at compile time, one count for each value of a rank's eight bits.
constexpr auto BYTE_COUNTS = [] {
    std::array<std::uint8_t, 256> counts{};
    for (unsigned byte = 0; byte < counts.size(); ++byte) counts[byte] = BitCount(byte);
    return counts;
}();

// BitCount of the set's squares on one rank, 0 to 7.
constexpr int CountOnRank(Bitboard set, int rank) { return BYTE_COUNTS[set >> 8 * rank & 0xff]; }

constexpr Bitboard FillForward(Colour side, Bitboard set) {
    return side == WHITE ? FillUpBoard(set) : FillDownBoard(set);
}

constexpr int BackRank(Colour side) { return RankOf(RelativeSquare(side, A1)); }

// ---------------------------------------------------------------------------------------------
// Endings against a bare king

// clang-format off
constexpr auto CentreBonus = FromDiagram({
    0, 1, 2, 3, 3, 2, 1, 0,
    1, 2, 3, 4, 4, 3, 2, 1,
    2, 3, 4, 5, 5, 4, 3, 2,
    3, 4, 5, 6, 6, 5, 4, 3,
    3, 4, 5, 6, 6, 5, 4, 3,
    2, 3, 4, 5, 5, 4, 3, 2,
    1, 2, 3, 4, 4, 3, 2, 1,
    0, 1, 2, 3, 3, 2, 1, 0,
});

// Highest at a8 and h1, the light corners, and 0 along the diagonal from a1 to h8.
constexpr auto LightCornerBonus = FromDiagram({
    7, 6, 5, 4, 3, 2, 1, 0,
    6, 5, 4, 3, 2, 1, 0, 1,
    5, 4, 3, 2, 1, 0, 1, 2,
    4, 3, 2, 1, 0, 1, 2, 3,
    3, 2, 1, 0, 1, 2, 3, 4,
    2, 1, 0, 1, 2, 3, 4, 5,
    1, 0, 1, 2, 3, 4, 5, 6,
    0, 1, 2, 3, 4, 5, 6, 7,
});

// Not quite the mirror image of the table above: b5, c4, d3 and e2 stand out.
constexpr auto DarkCornerBonus = FromDiagram({
    0, 1, 2, 3, 4, 5, 6, 7,
    1, 0, 1, 2, 3, 4, 5, 6,
    2, 1, 0, 1, 2, 3, 4, 5,
    3, 4, 1, 0, 1, 2, 3, 4,
    4, 3, 5, 1, 0, 1, 2, 3,
    5, 4, 3, 5, 1, 0, 1, 2,
    6, 5, 4, 3, 4, 1, 0, 1,
    7, 6, 5, 4, 3, 2, 1, 0,
});
// clang-format on

constexpr int BARE_KING_OFF_CENTRE = 16;
constexpr int BARE_KING_OFF_CENTRE_MINORS = 4;
// Four times the weight of the centre term, so with bishop and knight the right corner matters
// more than merely leaving the centre.
constexpr int BARE_KING_NEAR_MATING_CORNER = 16;

// A side that still has pawns does not qualify and is scored by the ordinary terms.
bool FacesBareKing(const Position& position, Colour side) {
    return position.material[Opponent(side)] == 0 && position.bitboards[side][PAWN] == 0;
}

// Drives the king to the edge; with bishop and knight, to a corner of the bishop's colour.
int BareKingEnding(const Position& position, Colour side) {
    const auto& own = position.bitboards[side];
    const Square king = position.king_square[Opponent(side)];
    // From 0 on the four centre squares to 6 in a corner, where a rook or queen ending gains 16 *
    // 6 = 96.
    const int off_centre = CentreBonus[D4] - CentreBonus[king];
    if ((own[ROOK] | own[QUEEN]) != 0 || CountFew(own[BISHOP]) == 2) {
        return position.material[side] + BARE_KING_OFF_CENTRE * off_centre;
    }
    // A lone bishop, or knights without a bishop, are scored as a draw whatever their material.
    if (own[BISHOP] == 0 || own[KNIGHT] == 0) return DRAW_VALUE;
    const auto& corner = (own[BISHOP] & LIGHT_SQUARES) != 0 ? LightCornerBonus : DarkCornerBonus;
    // With a light-squared bishop and the bare king on h1, this adds 4 * 6 + 16 * 7 = 136 to the
    // material.
    return position.material[side] + BARE_KING_OFF_CENTRE_MINORS * off_centre +
           BARE_KING_NEAR_MATING_CORNER * corner[king];
}

// ---------------------------------------------------------------------------------------------
// Pawns

constexpr Bitboard FilesWithout(Bitboard pawns) { return ~FillUpBoard(CollapseFiles(pawns)); }

// Marks the squares that enemy pawns occupy, attack or may come to as they advance, and keeps the
// own pawns outside them. A black pawn on d5 covers d5 to d1, c4 to c1 and e4 to e1, so a white
// pawn on e4 is not passed but one on e5 is. Own pawns in front make no difference.
constexpr Bitboard FindPassed(Colour side, Bitboard own, Bitboard enemy) {
    return own & ~FillForward(Opponent(side), enemy | Beside(Forward(Opponent(side), enemy)));
}

// Keeps the pawns with no own pawn beside or behind them on a neighbouring file. Of white pawns on
// d3 and e4, d3 is backward and e4 is not. An isolated pawn therefore counts as backward too.
constexpr Bitboard FindBackward(Colour side, Bitboard own) {
    return own & ~FillForward(side, Beside(own));
}

constexpr int PASSED_PAWN_PER_RANK = 10;
constexpr int PASSED_PAWN_BLOCKED = -10;

template <Colour SIDE>
int PassedPawns(const Position& position, const PawnInfo& pawns) {
    const Bitboard blockers = position.bitboards[Opponent(SIDE)][ALL_PIECES];
    int score = 0;
    for (Bitboard passed = Passed(pawns, SIDE); passed != 0;) {
        const Square square = ClearLeastSignificantBit(passed);
        // Ranks count from 0: a white pawn on e6 earns 50, or 40 if an enemy piece blocks it. An
        // own piece in its way costs nothing.
        score += PASSED_PAWN_PER_RANK * RankOf(RelativeSquare(SIDE, square));
        if (Contains(blockers, square - EnPassantOffset[SIDE])) score += PASSED_PAWN_BLOCKED;
    }
    return score;
}

constexpr int BACKWARD_PAWN_EXPOSED = -10;
constexpr int BACKWARD_PAWN_BLOCKED = -10;

// Only those on a file without enemy pawns count, so whatever blocks one is a piece.
template <Colour SIDE>
int BackwardPawns(const Position& position, const PawnInfo& pawns) {
    constexpr Colour ENEMY = Opponent(SIDE);
    // Passed pawns are left out because PassedPawns already scores them.
    const Bitboard exposed = Backward(pawns, SIDE) & ~Passed(pawns, SIDE) & HalfOpen(pawns, ENEMY);
    if (exposed == 0) return 0;
    const Bitboard blockers = Forward(SIDE, exposed) & position.bitboards[ENEMY][ALL_PIECES];
    // Two exposed pawns, one of them blocked, cost 20 + 10 = 30.
    return BACKWARD_PAWN_EXPOSED * CountFew(exposed) + BACKWARD_PAWN_BLOCKED * CountFew(blockers);
}

// ---------------------------------------------------------------------------------------------
// Pieces

constexpr int ROOK_ON_OPEN_FILE = 16;
constexpr int ROOK_ON_HALF_OPEN_FILE = 8;

template <Colour SIDE>
int RookFiles(const Position& position, const PawnInfo& pawns) {
    const Bitboard rooks = position.bitboards[SIDE][ROOK];
    if ((rooks & (pawns.open_files | HalfOpen(pawns, SIDE))) == 0) return 0;
    // Open and half-open files never overlap, so a rook is counted once at most. One rook on each
    // kind gives 16 + 8 = 24.
    return ROOK_ON_OPEN_FILE * CountFew(rooks & pawns.open_files) +
           ROOK_ON_HALF_OPEN_FILE * CountFew(rooks & HalfOpen(pawns, SIDE));
}

constexpr int ROOK_BEHIND_PASSED_PAWN = 10;
constexpr int ROOK_ABOVE_BACKWARD_PAWN = 10;

// A chain is the unbroken column of pieces that starts at a rook; an empty square ends it.
// Passed pawns of both colours count. Enemy backward pawns count down the board for both sides.
template <Colour SIDE>
int RookChains(const Position& position, const PawnInfo& pawns) {
    const Bitboard rooks = position.bitboards[SIDE][ROOK];
    // Without such pawns no chain can score, and both fills are saved.
    if ((pawns.passed_white | pawns.passed_black | Backward(pawns, Opponent(SIDE))) == 0) return 0;
    const Bitboard up = FillUpOccludedBoard(rooks, position.occupied);
    const Bitboard down = FillDownOccludedBoard(rooks, position.occupied);
    // A rook of either colour's side is behind a white pawn when below it and behind a black pawn
    // when above it. These are sets of pawns, so a pawn reached by two rooks counts once.
    const Bitboard passed = (up & pawns.passed_white) | (down & pawns.passed_black);
    const Bitboard backward = down & Backward(pawns, Opponent(SIDE));
    if ((passed | backward) == 0) return 0;
    return ROOK_BEHIND_PASSED_PAWN * CountFew(passed) +
           ROOK_ABOVE_BACKWARD_PAWN * CountFew(backward);
}

constexpr int BISHOP_PAIR = 10;
constexpr int BISHOP_MOBILITY = 2;

template <Colour SIDE>
int Bishops(const Position& position) {
    const auto& own = position.bitboards[SIDE];
    int count = 0;
    int moves = 0;
    for (Bitboard bishops = own[BISHOP]; bishops != 0; ++count) {
        const Square square = ClearLeastSignificantBit(bishops);
        // Captures count as moves, squares held by own pieces do not. Two bishops with 7 and 5
        // squares score 2 * 12 + 10 = 34.
        moves += BitCount(GetBishopAttacks(square, position.occupied) & ~own[ALL_PIECES]);
    }
    return BISHOP_MOBILITY * moves + (count == 2 ? BISHOP_PAIR : 0);
}

constexpr int MINOR_PIECE_UNDEVELOPED = -5;
constexpr int PIECE_BETWEEN_ROOKS = -2;

// Between White's rooks only the king and the minor pieces count, between Black's the queen too.
template <Colour SIDE>
int Development(const Position& position) {
    const auto& own = position.bitboards[SIDE];
    const Bitboard minors = own[KNIGHT] | own[BISHOP];
    const int score = MINOR_PIECE_UNDEVELOPED * CountOnRank(minors, BackRank(SIDE));
    // Both counts must be 2: the subtraction below works only for exactly two rooks on the same
    // rank.
    if (CountOnRank(own[ROOK], BackRank(SIDE)) != 2 || CountFew(own[ROOK]) != 2) return score;

    const Bitboard higher_rook = own[ROOK] & (own[ROOK] - 1);
    const Bitboard lower_rook = own[ROOK] ^ higher_rook;
    // Subtracting twice the lower bit from the higher one sets just the bits between them. Rooks
    // at both ends of the first rank give 128 - 2 = 126, the six squares between; neighbouring
    // rooks give 0.
    const Bitboard between = higher_rook - 2 * lower_rook;
    const Bitboard in_the_way = SIDE == WHITE ? minors | own[KING] : own[ALL_PIECES];
    return score + PIECE_BETWEEN_ROOKS * CountOnRank(between & in_the_way, BackRank(SIDE));
}

constexpr int ROOK_FOR_TWO_MINORS = -50;
constexpr int ROOK_FOR_ONE_MINOR = 100;

// From White's point of view. Only White gets the bonus for winning the exchange.
int Trades(const Position& position) {
    const auto& [white, black] = position.bitboards;
    const int rooks = CountFew(white[ROOK]) - CountFew(black[ROOK]);
    // With equal rooks there is no trade to judge.
    if (rooks == 0) return 0;
    const int minors =
        BitCount(white[KNIGHT] | white[BISHOP]) - BitCount(black[KNIGHT] | black[BISHOP]);
    if (rooks == 1 && minors == -1) return ROOK_FOR_ONE_MINOR;
    if (rooks == 1 && minors == -2) return ROOK_FOR_TWO_MINORS;
    // Mirrors the line above: White gains 50 when Black has the rook and White the two minor
    // pieces.
    if (rooks == -1 && minors == 2) return -ROOK_FOR_TWO_MINORS;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// King safety

// clang-format off
constexpr PerSquare<int> KING_PLACEMENT_DIAGRAM = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0,
    1, 0, 0, 0, 0, 0, 0, 1,
    4, 2, 1, 1, 1, 1, 2, 4,
    5, 6, 3, 2, 2, 3, 6, 5,
};
// clang-format on

constexpr PerColour<PerSquare<int>> KingPlacementBonus = {
    FromDiagram(KING_PLACEMENT_DIAGRAM, WHITE), FromDiagram(KING_PLACEMENT_DIAGRAM, BLACK)};

constexpr int KING_PLACEMENT = 4;

// Each of these doubles with every such square among the three in front of the king.
constexpr int KING_SHIELD_PAWN = 5;
constexpr int KING_OPEN_FILE = -10;
constexpr int KING_HALF_OPEN_FILE = -5;

template <Colour SIDE>
int KingSafety(const Position& position, const PawnInfo& pawns) {
    constexpr Colour ENEMY = Opponent(SIDE);
    // The king's shelter counts only while the enemy has both a rook and a queen.
    if (position.bitboards[ENEMY][ROOK] == 0 || position.bitboards[ENEMY][QUEEN] == 0) return 0;
    const Square king = position.king_square[SIDE];

    // On the last rank this wraps round to the first, where the king attacks nothing.
    const int zone_rank = (RankOf(king) + (SIDE == WHITE ? 1 : 7)) & 7;
    const Bitboard zone = KingAttacks[king];
    // A shift by the count doubles the term per square, and a count of 0 still leaves the constant
    // itself. A white king on g1 behind pawns on f2, g2 and h2, with black pawns on the same
    // files, scores 4 * 6 + (5 << 3) - 10 - 5 = 49.
    return KING_PLACEMENT * KingPlacementBonus[SIDE][king] +
           (KING_SHIELD_PAWN << CountOnRank(zone & position.bitboards[SIDE][PAWN], zone_rank)) +
           (KING_OPEN_FILE << CountOnRank(zone & pawns.open_files, zone_rank)) +
           (KING_HALF_OPEN_FILE << CountOnRank(zone & HalfOpen(pawns, ENEMY), zone_rank));
}

// ---------------------------------------------------------------------------------------------
// The sum

template <Colour SIDE>
int EvaluateSide(const Position& position, const PawnInfo& pawns) {
    return position.material[SIDE] + position.posq[SIDE] + PassedPawns<SIDE>(position, pawns) +
           BackwardPawns<SIDE>(position, pawns) + RookFiles<SIDE>(position, pawns) +
           RookChains<SIDE>(position, pawns) + Bishops<SIDE>(position) +
           Development<SIDE>(position) + KingSafety<SIDE>(position, pawns);
}

int EvaluateForWhite(const Position& position, SearchStatistics& statistics) {
    // Returns before the pawn analysis, so these endings do not touch the pawn cache or its
    // counters.
    if (FacesBareKing(position, BLACK)) return -BareKingEnding(position, BLACK);
    if (FacesBareKing(position, WHITE)) return BareKingEnding(position, WHITE);
    const PawnInfo& pawns = AnalysePawnStructure(position, statistics);
    return EvaluateSide<WHITE>(position, pawns) - EvaluateSide<BLACK>(position, pawns) +
           Trades(position);
}

}  // namespace

int Evaluate(const Position& position, SearchStatistics& statistics) {
    ++statistics.eval_calls;
    int score = QueryCachedEvaluation(position.hash_key);
    if (score != VALUE_NONE) {
        ++statistics.eval_cache_hits;
    } else {
        score = EvaluateForWhite(position, statistics);
        // Stored before the sign is turned, as the cache keeps White's view. A stored 30 is
        // returned as -30 when Black is to move.
        CacheEvaluation(position.hash_key, score);
    }
    return position.side_to_move == WHITE ? score : -score;
}

const PawnInfo& AnalysePawnStructure(const Position& position, SearchStatistics& statistics) {
    ++statistics.pawn_eval_calls;
    // The slot may hold another pawn structure, so its key decides whether the sets can be used.
    PawnInfo& pawns = QueryPawnInfo(position.pawn_key);
    if (pawns.key == position.pawn_key) {
        ++statistics.pawn_cache_hits;
        return pawns;
    }
    const Bitboard white = position.bitboards[WHITE][PAWN];
    const Bitboard black = position.bitboards[BLACK][PAWN];
    // Replaces the whole slot at once, key and sets together, so they always match. A file is
    // half-open for the colour that has no pawn on it while the other has one; with no pawns at
    // all it is open.
    pawns = {.key = position.pawn_key,
             .open_files = FilesWithout(white) & FilesWithout(black),
             .half_open_white = FilesWithout(white) & ~FilesWithout(black),
             .half_open_black = FilesWithout(black) & ~FilesWithout(white),
             .passed_white = FindPassed(WHITE, white, black),
             .passed_black = FindPassed(BLACK, black, white),
             .backward_white = FindBackward(WHITE, white),
             .backward_black = FindBackward(BLACK, black)};
    return pawns;
}
