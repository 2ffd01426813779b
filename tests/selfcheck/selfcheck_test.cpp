/*
 * Damages a sound position in one way at a time and compares what CheckPosition writes to standard
 * error with an exact text. The transposition table check is held to its text in the same manner,
 * and a few spare functions to their results. The position is the single one that Load keeps, so
 * each case sets it up again before harming it.
 */
#include <functional>

#include "bitboard/random.h"
#include "position/position.h"
#include "position/repetition.h"
#include "selfcheck/checks.h"
#include "selfcheck/spare.h"
#include "support/fixtures.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// The start position after a move has been made and taken back.
Position& SoundPosition() {
    // Reports still name e2e4 although it was taken back, which is where "( after e2e4 )" in the
    // expected texts comes from.
    Position& position = Load(START_FEN);
    EXPECT_TRUE(Play(position, {"e2e4"}));
    UnsetMove(position);
    return position;
}

std::string FailureOf(const Position& position) {
    CaptureStderr();
    EXPECT_FALSE(CheckPosition(position));
    return GetCapturedStderr();
}

// Sums and keys follow, so that the later tests are reached.
void RemoveKing(Position& position, Colour side) {
    position.bitboards[side][KING] = 0;
    CompletePosition(position);
}

TEST(CheckPosition, ReportsTheFirstFaultAndTheBoard) {
    // The same field can fail in two ways: ep_square E3 is a real square and shows up only as a
    // wrong hash key, while 65 is reported as a value. In the last case the XOR takes a8 out of
    // black's ALL_PIECES, so the left board's top rank begins with 0 where the right one still has
    // a8.
    const std::vector<std::pair<std::function<void(Position&)>, std::string>> cases = {
        {[](Position& p) { p.posq = {}; }, "position posq(white) ( after e2e4 )\n"},
        {[](Position& p) { ++p.posq[BLACK]; }, "position posq(black) ( after e2e4 )\n"},
        {[](Position& p) { p.material = {}; }, "position material(white) ( after e2e4 )\n"},
        {[](Position& p) { ++p.material[BLACK]; }, "position material(black) ( after e2e4 )\n"},
        {[](Position& p) { p.ep_square = E3; }, "position hash key ( after e2e4 )\n"},
        {[](Position& p) { ++p.pawn_key; }, "pawn pawn key ( after e2e4 )\n"},
        {[](Position& p) { ++p.pawn_key, p.halfmove_count = HISTORY_SIZE; },
         "pawn pawn key ( after )\n"},
        {[](Position& p) { p.castling_info = 16; }, "castling_info: 16\n"},
        {[](Position& p) { p.halfmove_count = -1; }, "halfmove_count: -1\n"},
        {[](Position& p) { p.ep_square = 65; }, "ep_square: 65\n"},
        {[](Position& p) { RemoveKing(p, WHITE); }, "no white king\n"},
        {[](Position& p) { RemoveKing(p, BLACK); }, "no black king\n"},
        {[](Position& p) { p.king_square = {}; }, "white king sqr != white king map\n"},
        {[](Position& p) { p.king_square[BLACK] = A1; }, "black king sqr != black king map\n"},
        {[](Position& p) { p.bitboards[BLACK][ALL_PIECES] ^= Bit(A8); },
         "bitboards broken (black, 4)\n01111111 10000001 \n11111111 00000000 \n" +
             Repeat("00000000 00000000 \n", 6) + "\n"},
    };
    for (const auto& [damage, report] : cases) {
        Position& position = SoundPosition();
        // Stops the test if the rebuilt position isn't sound, so a report can only come from this
        // case's damage.
        ASSERT_TRUE(CheckPosition(position));
        damage(position);
        EXPECT_EQ(FailureOf(position), report + Picture(position));
    }

    // Stands outside the table because this report comes without the board.
    Position& position = SoundPosition();
    position.movenumber = -1;
    EXPECT_EQ(FailureOf(position), "movenumber: -1\n");
}

TEST(CheckTranspositionTable, FindsEveryFieldSound) {
    CaptureStderr();
    EXPECT_TRUE(CheckTranspositionTable());
    // Each word with its blank becomes one line, so the blank after "value" is needed for the
    // last.
    EXPECT_EQ(GetCapturedStderr(), Replace("flags depth sequence move value ", R"((\w+) )",
                                           "CheckTranspositionTable(): Testing $1... done\n"));
}

TEST(SpareFunctions, GiveTheirValues) {
    // Each occupied rank sets one bit: a1, c5 and h8 give bits 0, 4 and 7, which is 0x91.
    EXPECT_EQ(CollapseRanks(Squares("a1 h8 c5")), 0x91);
    EXPECT_EQ(CollapseRanks(Squares("a2")), 0x02);
    EXPECT_EQ(SanToNumeric(), MOVE_NULL);

    InitRepetitionTable(Load(START_FEN));
    for (const int count : {0, 1, 2}) {
        // The query precedes the opening, so it counts only earlier rounds.
        EXPECT_EQ(QueryNode(42), count);
        OpenNode(42);
    }

    InitRandomNumberGenerator();
    EXPECT_EQ(std::pair(RandomIndex1, RandomIndex2), std::pair(6, 16));

    testing::internal::CaptureStdout();
    PrintHex(0x0a);
    PrintHex(0xff);
    PrintBin(0x0a);
    // PrintHex pads to two places with a blank and PrintBin writes eight digits, with nothing
    // between the calls.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " aff00001010");
}

}  // namespace
