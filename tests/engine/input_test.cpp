/*
 * Feeds the program whole scripts to test how input is cut into lines, how long a game may grow
 * and what the end of input does to a search. A refused line or move must show up in the error
 * text and must not be carried out.
 */
#include "engine/input.h"

#include "platform/program.h"
#include "support/engine.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Input, TakesCrLfAndALastLineWithoutABreak) {
    const Outcome outcome =
        RunProgram({}, "uci\r\nposition fen " + CASTLING_FEN + "\r\nprint\r\nisready");
    EXPECT_THAT(outcome.output, EndsWith("uciok\n" + Picture(Load(CASTLING_FEN)) + "readyok\n"));
    EXPECT_THAT(ReadText("ucilog.txt"),
                HasSubstr(LINES_END_IN_CRLF ? "(>) print\n" : "(>) print\r\n"));
}

TEST(Input, ALineThatIsTooLongIsDroppedWhole) {
    // sizeof counts the closing zero, so this line has exactly INPUT_LINE_SIZE characters with its
    // break, and the x makes it one too long. Two replies, not three, show that the tail of the
    // long line does not run as a command.
    const std::string longest = std::string(INPUT_LINE_SIZE - sizeof "isready", ' ') + "isready\n";
    const Outcome outcome = RunProgram({}, "uci\n" + longest + "x" + longest + "isready\n");
    EXPECT_THAT(outcome.output, EndsWith("uciok\nreadyok\nreadyok\n"));
    EXPECT_THAT(Lines(outcome.errors), ElementsAre(StartsWith("Line too long: x ")));
}

// Black, a queen down, can go back to a position that has occurred thousands of times.
TEST(Input, TheLongestGameIsSearchedAndItsRepetitionsSeen) {
    // 6549 rounds of four moves and three more make 26199; e7g8 would complete another round.
    const Outcome outcome =
        RunProgram({}, "uci\nposition fen 6nk/8/8/8/8/8/8/KQ6 w - - 0 1 moves" +
                           Repeat(" a1a2 g8e7 a2a1 e7g8", 6549) + " a1a2 g8e7 a2a1\ngo\n");
    EXPECT_EQ(outcome.errors, "");
    EXPECT_THAT(outcome.output, HasSubstr("\ninfo score cp 0 depth 2 "));
}

TEST(Input, SetStopsBeforeTheHistoryIsFull) {
    const std::string shuffle = "set g1f3\nset g8f6\nset f3g1\nset f6g8\n";
    // Both loops together make MAX_GAME_LENGTH / 4 rounds of four moves and end in the starting
    // position, so the search runs from there once e2e4 is refused.
    const Outcome outcome =
        RunProgram({}, "uci\nposition startpos moves" + Repeat(" g1f3 g8f6 f3g1 f6g8", 6500) +
                           "\n" + Repeat(shuffle, MAX_GAME_LENGTH / 4 - 6500) + "set e2e4\ngo\n");
    EXPECT_EQ(outcome.errors, "Game too long for move: e2e4\n");
    CheckSearchOutput(Lines(outcome.output), Load(START_FEN));
}

TEST(Input, EverySearchAnswersWhenThePipeCloses) {
    for (const char* go : {"go wtime 4000", "go infinite", "go ponder wtime 4000000"}) {
        const Process engine = StartEngine();
        Send(engine, go);
        const Outcome outcome = Finish(engine);
        EXPECT_EQ(outcome.status, 0);
        CheckSearchOutput(Lines(outcome.output), Load(START_FEN));
    }
}

}  // namespace
