/*
 * Checks what the transposition table stores, replaces and returns. Each test starts from a fresh
 * table of size 1 where it needs one, records entries and reads them back through Probe.
 */
#include "search/ttable.h"

#include "eval/score.h"
#include "search/hashing.h"
#include "support/fixtures.h"

namespace {

constexpr Key KEY = 0x1234;
// Adding this changes only a high bit of the key, so both keys share a bucket but stay distinct.
constexpr Key SAME_BUCKET = Key{1} << 40;

// The value and the two hash moves.
std::tuple<int, Move, Move> Probe(Key key, int depth, int alpha = -100, int beta = 100,
                                  int ply = 0) {
    // The 99s would show up in the result if a slot were left unwritten.
    MovePair moves = {99, 99};
    const int value = QueryPositionEvaluation(key, depth, ply, alpha, beta, moves);
    return {value, moves[0], moves[1]};
}

TEST(TranspositionTable, BoundsSettleOnlyTheWindowsTheyCover) {
    // The stored value is 50 at depth 4. As an upper bound it settles alpha 60, and alpha is
    // returned, but with alpha 40 the true value could still lie above.
    const std::vector<std::tuple<EntryFlags, int, int, int, int>> cases = {
        {BOUND_UPPER, 3, 60, 70, 60}, {BOUND_UPPER, 3, 40, 70, VALUE_NONE},
        {BOUND_LOWER, 4, 0, 40, 40},  {BOUND_LOWER, 4, 0, 60, VALUE_NONE},
        {BOUND_EXACT, 4, 60, 70, 50}, {BOUND_EXACT, 5, 0, 70, VALUE_NONE},
    };
    for (const auto& [flags, depth, alpha, beta, value] : cases) {
        ASSERT_TRUE(InitTranspositionTable(1));
        RecordPositionEvaluation(KEY, 4, 0, flags, 50, 7);
        EXPECT_EQ(std::get<0>(Probe(KEY, depth, alpha, beta)), value);
    }
}

TEST(TranspositionTable, TheDeepSlotIsKeptUntilTheNextSearch) {
    ASSERT_TRUE(InitTranspositionTable(1));
    NewSearchSequence();
    RecordPositionEvaluation(KEY, 5, 0, BOUND_EXACT, 10, 1);
    // Equal depth does not displace the deep slot: this entry goes to the other one, where the
    // depth 4 entry then overwrites it.
    RecordPositionEvaluation(KEY, 5, 0, BOUND_EXACT, 20, 2);
    EXPECT_EQ(Probe(KEY, 1), std::tuple(20, 2, 1));
    RecordPositionEvaluation(KEY, 4, 0, BOUND_EXACT, 30, 3);
    EXPECT_EQ(Probe(KEY, 1), std::tuple(10, 1, 3));
    EXPECT_EQ(Probe(KEY, 6), std::tuple(VALUE_NONE, 3, 1));

    NewSearchSequence();
    // The deep entry is now from an older search, so even depth 1 replaces it, and move 1 is lost.
    RecordPositionEvaluation(KEY + SAME_BUCKET, 1, 0, BOUND_EXACT, 40, 4);
    EXPECT_EQ(Probe(KEY, 1), std::tuple(30, 3, 0));
    EXPECT_DOUBLE_EQ(GetLoadFactor(), 2 * 1000.0 / 65536);
}

TEST(TranspositionTable, MatesKeepTheirDistanceFromTheStoredPosition) {
    for (const int sign : {+1, -1}) {
        ASSERT_TRUE(InitTranspositionTable(1));
        // The mate lies 10 - 6 = 4 plies below the stored position, so from ply 2 it is met at ply
        // 6.
        RecordPositionEvaluation(KEY, 4, 6, BOUND_EXACT, sign * MatedAt(10), 7);
        EXPECT_EQ(std::get<0>(Probe(KEY, 4, -100, 100, 2)), sign * MatedAt(6));
    }
    RecordPositionEvaluation(KEY, 9, 6, BOUND_UPPER, -MATE_VALUE, 7);
    EXPECT_EQ(std::get<0>(Probe(KEY, 9)), -100);  // has not wrapped round to a win
}

// 100 MiB in 32-byte units makes 3276800, rounded up to 2^22; 1024 MiB makes exactly 2^25 and
// stays.
TEST(TranspositionTable, SizeRoundsUpToAPowerOfTwo) {
    EXPECT_EQ(DetermineTableSize(100, 32), 4194304U);
    EXPECT_EQ(DetermineTableSize(1024, 32), 33554432U);
}

}  // namespace
