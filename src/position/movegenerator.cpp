#include "position/movegenerator.h"

#include <algorithm>
#include <utility>

#include "bitboard/attack.h"

namespace {

enum MoveKind { CAPTURES, NON_CAPTURES };

Colour Side(const MoveGenerator& generator) { return generator.position->side_to_move; }

Bitboard Own(const MoveGenerator& generator, PieceType type) {
    return generator.position->bitboards[Side(generator)][type];
}

Square OwnKing(const MoveGenerator& generator) {
    return generator.position->king_square[Side(generator)];
}

template <MoveKind KIND>
Bitboard Targets(const Position& position) {
    return KIND == CAPTURES ? position.bitboards[Opponent(position.side_to_move)][ALL_PIECES]
                            : ~position.occupied;
}

template <MoveKind KIND>
Move MoveOfKind(const Position& position, Square from, Square to, PieceType mover) {
    return MakeMove(from, to, mover, KIND == CAPTURES ? position.board[to] : EMPTY);
}

// The squares that a piece may go to without leaving a pin.
Bitboard PinLine(const MoveGenerator& generator, Square from) {
    if (!Contains(generator.pinned, from)) return ALL_SQUARES;
    const Direction line = Directions[from][OwnKing(generator)];
    return GetSliderAttacks(from, line, generator.position->occupied);
}

void Add(MoveGenerator& generator, Move move) { (generator.last++)->move = move; }

void AddPromotions(MoveGenerator& generator, Move move) {
    for (const PieceType type : {QUEEN, ROOK, BISHOP, KNIGHT}) {
        Add(generator, WithPromotion(move, type));
    }
}

void AddPawnMove(MoveGenerator& generator, Move move) {
    if (Contains(PromotionRank[Side(generator)], Destination(move))) {
        AddPromotions(generator, move);
    } else {
        Add(generator, move);
    }
}

void GeneratePawnCaps(MoveGenerator& generator) {
    const Position& position = *generator.position;
    const Colour side = Side(generator);
    Bitboard victims = Targets<CAPTURES>(position);
    // The square is only ever set when taking the pushed pawn off its own line is safe.
    if (position.ep_square != SQUARE_NONE) victims |= Bit(position.ep_square);

    const Bitboard facing_victim =
        Forward(Opponent(side), victims & ~PromotionRank[Opponent(side)]);
    for (Bitboard pawns = Own(generator, PAWN) & Beside(facing_victim); pawns != 0;) {
        const Square from = ClearLeastSignificantBit(pawns);
        Bitboard targets = PawnAttacks[from][side] & victims & PinLine(generator, from);
        while (targets != 0) {
            const Square to = ClearLeastSignificantBit(targets);
            AddPawnMove(generator, MoveOfKind<CAPTURES>(position, from, to, PAWN));
        }
    }
}

// The pushes of those pawns whose next square is in `wanted`.
void GeneratePawnNonCaps(MoveGenerator& generator, Bitboard wanted = ALL_SQUARES) {
    const Position& position = *generator.position;
    const Colour side = Side(generator);
    const Bitboard empty = ~position.occupied;
    const int step = -EnPassantOffset[side];

    // A pinned pawn may push only along its king's file.
    const Bitboard stuck = generator.pinned & ~FillUpBoard(Bit(FileOf(OwnKing(generator))));
    Bitboard singles = Forward(side, Own(generator, PAWN) & ~stuck) & empty & wanted;
    const Bitboard can_go_on = Forward(Opponent(side), empty & EnPassantRank[Opponent(side)]);
    while (singles != 0) {
        const Square to = ClearLeastSignificantBit(singles);
        AddPawnMove(generator, MakeMove(to - step, to, PAWN));
        if (Contains(can_go_on, to)) {
            Add(generator,
                MakeMove(to - step, to + step, PAWN) | EnPassantFlag(position, to + step));
        }
    }
}

template <PieceType TYPE>
Bitboard Reach(Square from, Bitboard occupied) {
    if constexpr (TYPE == KNIGHT) return KnightAttacks[from];
    if constexpr (TYPE == BISHOP) return GetBishopAttacks(from, occupied);
    if constexpr (TYPE == ROOK) return GetRookAttacks(from, occupied);
    return GetBishopAttacks(from, occupied) | GetRookAttacks(from, occupied);
}

template <PieceType TYPE, MoveKind KIND>
void GeneratePieceMoves(MoveGenerator& generator) {
    const Position& position = *generator.position;
    for (Bitboard pieces = Own(generator, TYPE); pieces != 0;) {
        const Square from = ClearLeastSignificantBit(pieces);
        Bitboard targets = Reach<TYPE>(from, position.occupied) & Targets<KIND>(position) &
                           PinLine(generator, from);
        while (targets != 0) {
            const Square to = ClearLeastSignificantBit(targets);
            Add(generator, MoveOfKind<KIND>(position, from, to, TYPE));
        }
    }
}

template <MoveKind KIND>
void GenerateKingSteps(MoveGenerator& generator) {
    const Position& position = *generator.position;
    const Square king = OwnKing(generator);
    // Lift the king first, or it would shield the squares behind it from the checking slider.
    const Bitboard occupied = position.occupied & ~Bit(king);
    for (Bitboard targets = KingAttacks[king] & Targets<KIND>(position); targets != 0;) {
        const Square to = ClearLeastSignificantBit(targets);
        if (AttacksTo(Opponent(Side(generator)), to, position, occupied) == 0) {
            Add(generator, MoveOfKind<KIND>(position, king, to, KING));
        }
    }
}

bool CanCastle(const Position& position, Colour side, Wing wing) {
    if (!HasCastlingRight(position, side, wing)) return false;
    const Square king = position.king_square[side];
    const Square rook = CastlingRook(position.castling_squares[side], wing);
    const Square king_target = CastlingKingTargets[side][wing];
    const Bitboard others = position.occupied & ~(Bit(king) | Bit(rook));
    if ((GetRay(rook, CastlingRookTargets[side][wing]) & others) != 0) return false;

    // The target counts even if the king stands on it already: the rook may be its shield.
    Bitboard king_path = GetSquaresBetween(king, king_target) | Bit(king_target);
    if ((king_path & others) != 0) return false;
    while (king_path != 0) {
        const Square square = ClearLeastSignificantBit(king_path);
        if (AttacksTo(Opponent(side), square, position, others) != 0) return false;
    }
    return true;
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

void GenerateKingNonCaps(MoveGenerator& generator) {
    const Position& position = *generator.position;
    for (const Wing wing : WINGS) {
        if (!position.in_check && CanCastle(position, Side(generator), wing)) {
            Add(generator, CastlingRightBits[Side(generator)][wing]);
        }
    }
    GenerateKingSteps<NON_CAPTURES>(generator);
}

void GenerateCaptures(MoveGenerator& generator) {
    GeneratePawnCaps(generator);
    GenerateKnightCaps(generator);
    GenerateBishopCaps(generator);
    GenerateRookCaps(generator);
    GenerateQueenCaps(generator);
    GenerateKingCaps(generator);
}

void GenerateNonCaptures(MoveGenerator& generator) {
    GeneratePawnNonCaps(generator);
    GenerateKnightNonCaps(generator);
    GenerateBishopNonCaps(generator);
    GenerateRookNonCaps(generator);
    GenerateQueenNonCaps(generator);
    GenerateKingNonCaps(generator);
}

// Answers a check by moving each of `pieces` to one square. A pinned piece never can.
void AddAnswers(MoveGenerator& generator, Bitboard pieces, Square to) {
    const Position& position = *generator.position;
    for (pieces &= ~generator.pinned; pieces != 0;) {
        const Square from = ClearLeastSignificantBit(pieces);
        const Move move = MakeMove(from, to, position.board[from], position.board[to]);
        if (IsDoublePush(move)) {
            Add(generator, move | EnPassantFlag(position, to));
        } else if (Mover(move) == PAWN) {
            AddPawnMove(generator, move);
        } else {
            Add(generator, move);
        }
    }
}

void GenerateCapturesAndBlocks(MoveGenerator& generator, Square checker) {
    const Position& position = *generator.position;
    const Colour side = Side(generator);
    AddAnswers(generator, AttacksTo(side, checker, position) & ~Own(generator, KING), checker);

    const Square ep_square = position.ep_square;
    if (ep_square != SQUARE_NONE && checker == ep_square + EnPassantOffset[side]) {
        AddAnswers(generator, Beside(Bit(checker)) & Own(generator, PAWN), ep_square);
    }

    for (Bitboard gap = GetSquaresBetween(checker, OwnKing(generator)); gap != 0;) {
        const Square square = ClearLeastSignificantBit(gap);
        AddAnswers(generator, GetBlockMoves(side, square, position), square);
    }
}

}  // namespace

void InitGenerator(MoveGenerator& generator, MoveListEntry* storage, const Position& position) {
    const Colour side = position.side_to_move;
    const Bitboard pinned = GetPinnedPieces(side, position.king_square[side], position);
    generator = {storage, storage, pinned, &position};
}

void GenerateMoves(MoveGenerator& generator) {
    if (generator.position->in_check) {
        GenerateLegalEscapes(generator);
    } else {
        GenerateCaptures(generator);
        GenerateNonCaptures(generator);
    }
}

void GenerateLegalEscapes(MoveGenerator& generator) {
    const Bitboard checkers =
        AttacksTo(Opponent(Side(generator)), OwnKing(generator), *generator.position);
    GenerateKingCaps(generator);
    if (!HasSeveral(checkers)) GenerateCapturesAndBlocks(generator, LeastSignificantBit(checkers));
    GenerateKingNonCaps(generator);
}

void GenerateQuiescenceMoves(MoveGenerator& generator) {
    assert(!generator.position->in_check);
    GeneratePawnNonCaps(generator, PromotionRank[Side(generator)]);
    GenerateCaptures(generator);
}

MoveListEntry NextMove(MoveGenerator& generator) {
    MoveListEntry* best = nullptr;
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
    const Bitboard capturers = PawnAttacks[destination + EnPassantOffset[side]][side] & enemy[PAWN];
    if (capturers == 0) return 0;
    if (HasSeveral(capturers)) return MOVE_EP_FLAG;

    // The capture takes two pawns off one rank, a pin that the test for one piece cannot see.
    const Bitboard rank =
        GetSliderAttacks(LeastSignificantBit(capturers), DIR_RANK, position.occupied);
    const bool pinned = (rank & enemy[KING]) != 0 && (rank & StraightSliders(side, position)) != 0;
    return pinned ? 0 : MOVE_EP_FLAG;
}

bool IsLegal(Move move, const Position& position) {
    std::array<MoveListEntry, MAX_MOVES> storage;
    MoveGenerator generator;
    InitGenerator(generator, storage.data(), position);
    GenerateMoves(generator);
    return std::ranges::count(Entries(generator), move, &MoveListEntry::move) != 0;
}
