/*
 * Checks the repetition counts that OpenNode returns, for colliding keys and for a table seeded
 * from a game.
 */
#include "position/repetition.h"

#include "support/fixtures.h"

namespace {

TEST(Repetition, CollidingKeysAreCountedApartAcrossTheWrap) {
    InitRepetitionTable(Load(START_FEN));
    const Key first = REPETITION_TABLE_SIZE - 1;
    const Key second = first + REPETITION_TABLE_SIZE;
    EXPECT_EQ(OpenNode(first), 1);
    EXPECT_EQ(OpenNode(second), 1);
    EXPECT_EQ(OpenNode(second), 2);
    EXPECT_EQ(OpenNode(0), 1);
    // The second key was opened twice but is closed three times; the extra close must not lower
    // the count of the first.
    for (const Key key : {Key{0}, second, second, second}) CloseNode(key);
    EXPECT_EQ(OpenNode(second), 1);
    EXPECT_EQ(OpenNode(first), 2);
}

// The position occurs three times: two seeded, and the last counted by OpenNode.
TEST(Repetition, IsSeededWithTheGameButNotItsLastPosition) {
    Position& position = Load("4k3/8/8/8/8/8/8/R3K3 w - - 30 40");
    ASSERT_TRUE(Play(position, Words(Repeat("a1a2 e8e7 a2a1 e7e8 ", 2))));
    InitRepetitionTable(position);
    EXPECT_EQ(OpenNode(position.hash_key), 3);
}

}  // namespace
