/*
 * Generates legal moves directly: pieces are held to their pin lines, king steps are tested for
 * attack, and checks have a sequence of their own. InitGenerator comes first and finds the pins; a
 * generating function then works on a local List and appends to the caller's storage, after which
 * NextMove can hand out the entries by score. Within a full list the captures must run before the
 * quiet moves, because they leave behind the reach of each knight and slider that the quiet pass
 * reads.
 */
#include "position/movegenerator.h"

#include <algorithm>
#include <utility>

#include "bitboard/attack.h"

namespace {

enum MoveKind { CAPTURES, NON_CAPTURES };

// A generator's working copy. It is a local of one flattened function for each colour, so the
// compiler keeps it in registers and folds `side` away.
struct List {
    const Position& position;
    Colour side;
    Bitboard pinned;
    MoveListEntry* last;
    PerSquare<Bitboard>& reach;  // by the square of a knight or slider
};

Bitboard Own(const List& list, PieceType type) { return list.position.bitboards[list.side][type]; }

Square OwnKing(const List& list) { return list.position.king_square[list.side]; }

template <MoveKind KIND>
Bitboard Targets(const List& list) {
    return KIND == CAPTURES ? list.position.bitboards[Opponent(list.side)][ALL_PIECES]
                            : ~list.position.occupied;
}

template <MoveKind KIND>
Move MoveOfKind(const Position& position, Square from, Square to, PieceType mover) {
    return MakeMove(from, to, mover, KIND == CAPTURES ? position.board[to] : EMPTY);
}

// The squares that a piece may go to without leaving a pin.
Bitboard PinLine(const List& list, Square from) {
    if (!Contains(list.pinned, from)) return ALL_SQUARES;
    // The line runs both ways, as far as the king and up to the pinning piece itself, which may be
    // taken. A rook on e4 pinned by e8 against e1 keeps e2, e3 and e5 to e8.
    const Direction line = Directions[from][OwnKing(list)];
    return GetSliderAttacks(from, line, list.position.occupied);
}

void Add(List& list, Move move) { (list.last++)->move = move; }

void AddPromotions(List& list, Move move) {
    // Queen first: NextMove takes the earliest of equal scores.
    for (const PieceType type : {QUEEN, ROOK, BISHOP, KNIGHT}) {
        Add(list, WithPromotion(move, type));
    }
}

void AddPawnMove(List& list, Move move) {
    if (Contains(PromotionRank[list.side], Destination(move))) {
        AddPromotions(list, move);
    } else {
        Add(list, move);
    }
}

void GeneratePawnCaps(List& list) {
    const Position& position = list.position;
    const Colour side = list.side;
    Bitboard victims = Targets<CAPTURES>(list);
    // The square is only ever set when taking the pushed pawn off its own line is safe.
    if (position.ep_square != SQUARE_NONE) victims |= Bit(position.ep_square);

    // Finds the pawns worth looking at. For White, a victim on d6 moves down to d5, and the
    // squares beside that, c5 and e5, are where a pawn can take it from. Victims on the opponent's
    // promotion rank have no rank before them and are left out.
    const Bitboard facing_victim =
        Forward(Opponent(side), victims & ~PromotionRank[Opponent(side)]);
    for (Bitboard pawns = Own(list, PAWN) & Beside(facing_victim); pawns != 0;) {
        const Square from = ClearLeastSignificantBit(pawns);
        Bitboard targets = PawnAttacks[from][side] & victims & PinLine(list, from);
        while (targets != 0) {
            const Square to = ClearLeastSignificantBit(targets);
            AddPawnMove(list, MoveOfKind<CAPTURES>(position, from, to, PAWN));
        }
    }
}

// The pushes of those pawns whose next square is in `wanted`.
void GeneratePawnNonCaps(List& list, Bitboard wanted = ALL_SQUARES) {
    const Position& position = list.position;
    const Colour side = list.side;
    const Bitboard empty = ~position.occupied;
    const int step = -EnPassantOffset[side];

    // A pinned pawn may push only along its king's file.
    const Bitboard stuck = list.pinned & ~FillUpBoard(Bit(FileOf(OwnKing(list))));
    Bitboard singles = Forward(side, Own(list, PAWN) & ~stuck) & empty & wanted;
    // For White these are the squares of rank 3 with an empty one ahead on rank 4, so a pawn
    // arriving there by a single push comes from rank 2 and may go on.
    const Bitboard can_go_on = Forward(Opponent(side), empty & EnPassantRank[Opponent(side)]);
    const Bitboard contested = Beside(position.bitboards[Opponent(side)][PAWN]);
    while (singles != 0) {
        const Square to = ClearLeastSignificantBit(singles);
        AddPawnMove(list, MakeMove(to - step, to, PAWN));
        if (!Contains(can_go_on, to)) continue;
        const Move flag = Contains(contested, to + step) ? EnPassantFlag(position, to + step) : 0;
        Add(list, MakeMove(to - step, to + step, PAWN) | flag);
    }
}

template <PieceType TYPE>
Bitboard Reach(Square from, Bitboard occupied) {
    if constexpr (TYPE == KNIGHT) return KnightAttacks[from];
    if constexpr (TYPE == BISHOP) return GetBishopAttacks(from, occupied);
    if constexpr (TYPE == ROOK) return GetRookAttacks(from, occupied);
    return GetBishopAttacks(from, occupied) | GetRookAttacks(from, occupied);
}

// Captures always come first. They leave each piece's reach behind for the quiet moves.
template <PieceType TYPE, MoveKind KIND>
void GeneratePieceMoves(List& list) {
    const Position& position = list.position;
    for (Bitboard pieces = Own(list, TYPE); pieces != 0;) {
        const Square from = ClearLeastSignificantBit(pieces);
        if constexpr (KIND == CAPTURES) {
            list.reach[from] = Reach<TYPE>(from, position.occupied) & PinLine(list, from);
        }
        for (Bitboard targets = list.reach[from] & Targets<KIND>(list); targets != 0;) {
            const Square to = ClearLeastSignificantBit(targets);
            Add(list, MoveOfKind<KIND>(position, from, to, TYPE));
        }
    }
}

template <MoveKind KIND>
void GenerateKingSteps(List& list) {
    const Position& position = list.position;
    const Square king = OwnKing(list);
    // Lift the king first, or it would shield the squares behind it from the checking slider.
    const Bitboard occupied = position.occupied & ~Bit(king);
    for (Bitboard targets = KingAttacks[king] & Targets<KIND>(list); targets != 0;) {
        const Square to = ClearLeastSignificantBit(targets);
        if (AttacksTo(Opponent(list.side), to, position, occupied) == 0) {
            Add(list, MoveOfKind<KIND>(position, king, to, KING));
        }
    }
}

bool CanCastle(const Position& position, Colour side, Wing wing) {
    if (!HasCastlingRight(position, side, wing)) return false;
    const Square king = position.king_square[side];
    const Square rook = CastlingRook(position.castling_squares[side], wing);
    const Square king_target = CastlingKingTargets[side][wing];
    const Square rook_target = CastlingRookTargets[side][wing];
    // King and rook may pass or replace each other, so neither counts as an obstacle.
    const Bitboard others = position.occupied & ~(Bit(king) | Bit(rook));
    if (((Bit(king_target) | Bit(rook_target)) & others) != 0) return false;

    // The target counts even if the king stands on it already: the rook may be its shield.
    Bitboard king_path = GetRay(king, king_target) | Bit(king_target);
    if (((king_path | GetRay(rook, rook_target)) & others) != 0) return false;
    // With a king on c1, its rook on b1 and an enemy rook on a1, castling queenside moves the rook
    // to d1; as `others` leaves b1 empty, a1 is seen to attack c1.
    while (king_path != 0) {
        const Square square = ClearLeastSignificantBit(king_path);
        if (AttacksTo(Opponent(side), square, position, others) != 0) return false;
    }
    return true;
}

void GenerateCastling(List& list, Wing wing) {
    if (CanCastle(list.position, list.side, wing)) Add(list, CastlingRightBits[list.side][wing]);
}

constexpr auto GenerateKnightCaps = GeneratePieceMoves<KNIGHT, CAPTURES>;
constexpr auto GenerateBishopCaps = GeneratePieceMoves<BISHOP, CAPTURES>;
constexpr auto GenerateRookCaps = GeneratePieceMoves<ROOK, CAPTURES>;
constexpr auto GenerateQueenCaps = GeneratePieceMoves<QUEEN, CAPTURES>;
constexpr auto GenerateKingCaps = GenerateKingSteps<CAPTURES>;
constexpr auto GenerateKnightNonCaps = GeneratePieceMoves<KNIGHT, NON_CAPTURES>;
constexpr auto GenerateBishopNonCaps = GeneratePieceMoves<BISHOP, NON_CAPTURES>;
constexpr auto GenerateRookNonCaps = GeneratePieceMoves<ROOK, NON_CAPTURES>;
constexpr auto GenerateQueenNonCaps = GeneratePieceMoves<QUEEN, NON_CAPTURES>;

void GenerateKingNonCaps(List& list) {
    // A king in check may not castle; GenerateEscapes calls this too, and then only the steps
    // apply.
    if (!list.position.in_check) {
        GenerateCastling(list, KINGSIDE);
        GenerateCastling(list, QUEENSIDE);
    }
    GenerateKingSteps<NON_CAPTURES>(list);
}

void GenerateCaptures(List& list) {
    GeneratePawnCaps(list);
    GenerateKnightCaps(list);
    GenerateBishopCaps(list);
    GenerateRookCaps(list);
    GenerateQueenCaps(list);
    GenerateKingCaps(list);
}

// Must follow GenerateCaptures on the same list, because knights and sliders read their targets
// from the reach stored there.
void GenerateNonCaptures(List& list) {
    GeneratePawnNonCaps(list);
    GenerateKnightNonCaps(list);
    GenerateBishopNonCaps(list);
    GenerateRookNonCaps(list);
    GenerateQueenNonCaps(list);
    GenerateKingNonCaps(list);
}

// Answers a check by moving each of `pieces` to one square. A pinned piece never can.
void AddAnswers(List& list, Bitboard pieces, Square to) {
    const Position& position = list.position;
    // The pin line and the line of the check meet only in the king's square, so a pinned piece can
    // reach neither the checker nor a square between.
    for (pieces &= ~list.pinned; pieces != 0;) {
        const Square from = ClearLeastSignificantBit(pieces);
        const Move move = MakeMove(from, to, position.board[from], position.board[to]);
        if (IsDoublePush(move)) {
            Add(list, move | EnPassantFlag(position, to));
        } else if (Mover(move) == PAWN) {
            AddPawnMove(list, move);
        } else {
            Add(list, move);
        }
    }
}

void GenerateCapturesAndBlocks(List& list, Square checker) {
    const Position& position = list.position;
    const Colour side = list.side;
    // The king is left out because GenerateKingCaps has tested and added its captures already.
    AddAnswers(list, AttacksTo(side, checker, position) & ~Own(list, KING), checker);

    const Square ep_square = position.ep_square;
    // The pawn that has just pushed gives the check, and taking it lands on another square: with
    // the checker on d5, pawns on c5 and e5 take on d6.
    if (ep_square != SQUARE_NONE && checker == ep_square + EnPassantOffset[side]) {
        AddAnswers(list, Beside(Bit(checker)) & Own(list, PAWN), ep_square);
    }

    for (Bitboard gap = GetSquaresBetween(checker, OwnKing(list)); gap != 0;) {
        const Square square = ClearLeastSignificantBit(gap);
        AddAnswers(list, GetBlockMoves(side, square, position), square);
    }
}

void GenerateEscapes(List& list) {
    const Bitboard checkers = AttacksTo(Opponent(list.side), OwnKing(list), list.position);
    GenerateKingCaps(list);
    // One move cannot deal with two checkers unless the king makes it.
    if (!HasSeveral(checkers)) GenerateCapturesAndBlocks(list, LeastSignificantBit(checkers));
    GenerateKingNonCaps(list);
}

void GenerateAll(List& list) {
    GenerateCaptures(list);
    GenerateNonCaptures(list);
}

void GeneratePromotionsAndCaptures(List& list) {
    GeneratePawnNonCaps(list, PromotionRank[list.side]);
    GenerateCaptures(list);
}

// Runs one of the three sequences above on the generator's list.
template <auto GENERATE, Colour SIDE>
[[gnu::flatten]] void ExtendFor(MoveGenerator& generator) {
    // Holds nothing until the capture pass fills it, entry by entry, for the pieces it meets.
    PerSquare<Bitboard> reach;
    List list = {*generator.position, SIDE, generator.pinned, generator.last, reach};
    GENERATE(list);
    generator.last = list.last;
}

template <auto GENERATE>
void Extend(MoveGenerator& generator) {
    generator.position->side_to_move == WHITE ? ExtendFor<GENERATE, WHITE>(generator)
                                              : ExtendFor<GENERATE, BLACK>(generator);
}

}  // namespace

void InitGenerator(MoveGenerator& generator, MoveListEntry* storage, const Position& position) {
    const Colour side = position.side_to_move;
    const Bitboard pinned = GetPinnedPieces(side, position.king_square[side], position);
    // Keeps a pointer to the position and the pins as they are now, so the position must stay
    // alive and unchanged until the moves are generated.
    generator = {storage, storage, pinned, &position};
}

void GenerateMoves(MoveGenerator& generator) {
    generator.position->in_check ? GenerateLegalEscapes(generator) : Extend<GenerateAll>(generator);
}

void GenerateLegalEscapes(MoveGenerator& generator) {
    assert(generator.position->in_check);
    Extend<GenerateEscapes>(generator);
}

void GenerateQuiescenceMoves(MoveGenerator& generator) {
    assert(!generator.position->in_check);
    Extend<GeneratePromotionsAndCaptures>(generator);
}

MoveListEntry NextMove(MoveGenerator& generator) {
    MoveListEntry* best = nullptr;
    // Starting from the score of a spent entry with a strict comparison passes over spent ones and
    // keeps the earliest of equals. Scores 5, 9, 9 come out as the second entry, the third, the
    // first and then SPENT_ENTRY. Every entry needs a score before the first call.
    int best_score = SPENT_ENTRY.score;
    for (MoveListEntry& entry : Entries(generator)) {
        if (entry.score > best_score) {
            best = &entry;
            best_score = entry.score;
        }
    }
    return best != nullptr ? std::exchange(*best, SPENT_ENTRY) : SPENT_ENTRY;
}

Move EnPassantFlag(const Position& position, Square destination) {
    const Colour side = position.side_to_move;
    const auto& enemy = position.bitboards[Opponent(side)];
    // Looks from the square passed over: for e2e4 that is e3, from which White's pawn attacks are
    // d4 and f4, just where a black pawn could take.
    const Bitboard capturers = PawnAttacks[destination + EnPassantOffset[side]][side] & enemy[PAWN];
    if (capturers == 0) return 0;
    // If one of two captures, the other stays on the rank and blocks it.
    if (HasSeveral(capturers)) return MOVE_EP_FLAG;

    // The capture takes two pawns off one rank, a pin that the test for one piece cannot see.
    const Bitboard rank =
        GetSliderAttacks(LeastSignificantBit(capturers), DIR_RANK, position.occupied);
    // The push has not been made, so its target is still empty. With Black's king on a4, a pawn on
    // d4 and White's rook on h4, e2e4 gets no flag: from d4 the rank is open to both, and taking
    // would clear it between them.
    const bool pinned = (rank & enemy[KING]) != 0 && (rank & StraightSliders(side, position)) != 0;
    return pinned ? 0 : MOVE_EP_FLAG;
}

// The span points into `storage`, so it lasts no longer than that; the scores are not set.
std::span<MoveListEntry> ListLegalMoves(const Position& position, MoveStorage& storage) {
    MoveGenerator generator;
    InitGenerator(generator, storage.data(), position);
    GenerateMoves(generator);
    return Entries(generator);
}

bool IsLegal(Move move, const Position& position) {
    MoveStorage storage;
    // Compares whole moves, so the captured piece and the flags must be the generator's too;
    // CoordinatesToNumeric sets them that way.
    return std::ranges::count(ListLegalMoves(position, storage), move, &MoveListEntry::move) != 0;
}
