/*
 * Checks the bitboard functions against results worked out in a second way, so that a mistake in
 * the engine's tables does not repeat itself in the expected values. Bit counts are compared with
 * std::popcount, slider attacks with squares walked one step at a time, rays and fills with sets
 * written by hand. The last test pins hash keys to plain constants.
 */
#include "bitboard/bitboard.h"

#include <random>

#include "bitboard/hashing.h"
#include "support/fixtures.h"

namespace {

// By files and ranks, which the engine's own tables do not use.
Bitboard Walk(Square from, int file_step, int rank_step, Bitboard occupied) {
    Bitboard squares = 0;
    int file = FileOf(from) + file_step;
    int rank = RankOf(from) + rank_step;
    for (; file >= 0 && file < 8 && rank >= 0 && rank < 8; file += file_step, rank += rank_step) {
        squares |= Bit(MakeSquare(file, rank));
        // Tested after the square is added, so the first blocker belongs to the result.
        if ((squares & occupied) != 0) break;
    }
    return squares;
}

TEST(Bitboard, ScanAndCountAgreeWithTheStandardLibrary) {
    std::mt19937_64 random(1);
    for (Square square = A1; square <= H8; ++square) {
        for (const Bitboard above : {Bitboard{0}, ALL_SQUARES, Bitboard{random()}}) {
            // Bit 0 is forced on before the shift, so the lowest bit of the set is the square
            // itself, whatever lies above it.
            const Bitboard set = (above | 1) << square;
            EXPECT_EQ(LeastSignificantBit(set), square);
            EXPECT_EQ(BitCount(set), std::popcount(set));
        }
    }
}

TEST(Bitboard, EverySliderPatternMatchesAWalk) {
    constexpr PerLineType<std::pair<int, int>> STEPS = {{{1, 0}, {0, 1}, {-1, 1}, {1, 1}}};
    for (Square from = A1; from <= H8; ++from) {
        for (const Direction line : LINE_TYPES) {
            const auto [files, ranks] = STEPS[line];
            const Bitboard whole = Walk(from, files, ranks, 0) | Walk(from, -files, -ranks, 0);
            Bitboard pieces = 0;
            do {
                // The squares off the line are all occupied, and the lookup must ignore them.
                ASSERT_EQ(GetSliderAttacks(from, line, pieces | ~whole),
                          Walk(from, files, ranks, pieces) | Walk(from, -files, -ranks, pieces));
                // Steps through the subsets of whole and wraps to 0 after the last: for 0b101 the
                // order is 0, 1, 4, 5, 0.
                pieces = (pieces - whole) & whole;
            } while (pieces != 0);
        }
    }
}

TEST(Bitboard, RaysAndFills) {
    EXPECT_EQ(GetSquaresBetween(H8, D4), Squares("e5 f6 g7"));
    EXPECT_EQ(GetSquaresBetween(C4, F4), Squares("d4 e4"));
    EXPECT_EQ(GetRay(E5, E8), Squares("e6 e7 e8"));
    EXPECT_EQ(GetRay(A1, B3) | GetRay(E4, E4) | GetRay(H1, A2), 0U);
    EXPECT_EQ(FillUpOccludedBoard(Bit(D4), Squares("d3 d5 d6 d8")), Squares("d4 d5 d6"));
    EXPECT_EQ(FillDownOccludedBoard(Bit(A8), ~Bit(A1)), Squares("a2 a3 a4 a5 a6 a7 a8"));
    EXPECT_EQ(CollapseFiles(Squares("a1 h8 c5")), 0x85);
}

TEST(Hashing, KeysAreTheSameInEveryProgram) {
    EXPECT_EQ(SideToMoveKey, 0xe6f9fbe76ddc22ce);
    EXPECT_EQ(CastlingKeys[15], 0x0f5ef4f1c84cd349U);
    EXPECT_EQ(EnPassantKeys[SQUARE_NONE], 0xa7fefa763eb9554a);
    EXPECT_EQ(PieceKey(WHITE, PAWN, A1), 0x875f9c8c70fabaf0);
    EXPECT_EQ(PieceKey(BLACK, KING, H8), 0xaa318403cb69f7b4);
}

}  // namespace
