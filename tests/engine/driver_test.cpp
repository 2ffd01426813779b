/*
 * Runs the built program through its pipes and checks how a search shares its time with the
 * commands that arrive meanwhile. A poll prints a progress line and reads input, so the tests
 * watch those lines to learn how far the search has come before they send more. They then check
 * which commands take effect, which wait or are ignored, and when the move is given. The MultiPv
 * tests compare score lines by depth.
 */
#include "engine/driver.h"

#include <set>

#include "support/engine.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

const std::string PROGRESS = "info depth ";
const std::string NO_BEST_MOVE = "info string ERROR: no best move";

// One legal move, which mates: all 98 iterations pass before the first poll.
const std::string FORCED_MATE = "k3r2K/pp5P/7q/8/8/8/8/4R3 w - - 0 1";
const std::string STALEMATE = "7k/5Q2/8/8/8/8/8/K7 b - - 0 1";

int TimeOf(const std::string& progress_line) { return std::stoi(Words(progress_line).at(4)); }

// Reads on until the search has polled this long after its start.
void AwaitTime(const Process& engine, int milliseconds) {
    for (std::string line; !line.starts_with(PROGRESS) || TimeOf(line) < milliseconds;) {
        line = ReadLine(engine);
        // A search that ends too early fails here instead of leaving the loop waiting for another
        // line. ASSERT returns from this helper alone, so the calling test runs on.
        ASSERT_THAT(line, Not(StartsWith("bestmove")));
    }
}

TEST(Driver, TimeForMove) {
    const auto time_for = [](int clock, int increment) {
        SearchLimits limits{};
        // White's values are decoys: read for Black, they would change the results below. The
        // expected numbers fit a fortieth of the clock plus half the increment, but not less than
        // 0: 60000 / 40 + 1000 / 2 = 2000, and -1000 / 40 + 100 / 2 = 25.
        limits.wtime = limits.winc = 77777;
        limits.btime = clock;
        limits.binc = increment;
        return TimeForMove(limits, BLACK);
    };
    EXPECT_EQ(time_for(60000, 1000), 2000U);
    EXPECT_EQ(time_for(39, 1), 0U);
    EXPECT_EQ(time_for(-1000, 0), 0U);
    EXPECT_EQ(time_for(-1000, 100), 25U);
}

TEST(Driver, StopsAtTheFirstPollPastItsTime) {
    const Process engine = StartEngine();
    // White has 8000 / 40 + 200 / 2 = 300 ms; Black's large clock must not count.
    Send(engine, "go wtime 8000 winc 200 btime 4000000");
    const Strings output = ReadUntil(engine, END_OF_SEARCH);
    CheckSearchOutput(output, Load(START_FEN));
    Strings polls = Select(output, PROGRESS);
    EXPECT_GT(TimeOf(polls.back()), 300);
    polls.pop_back();
    for (const std::string& poll : polls) EXPECT_LE(TimeOf(poll), 300);
    Finish(engine);
}

TEST(Driver, OutputAndItsLogCopy) {
    const std::string fen = "k7/8/1K6/8/8/8/8/7R w - - 0 1";
    const Outcome outcome = RunProgram({}, "uci\ndebug on\nposition fen " + fen + "\ngo\n");
    const Strings output = Lines(Replace(outcome.output, R"(time \d+)", "time T"));
    EXPECT_EQ(output.at(9), "info currmovenumber 1 currmove h1d1 ");
    EXPECT_THAT(output, Contains("info score mate 1 depth 1 nodes 21 time T pv h1h8  "));
    EXPECT_THAT(output, Contains("bestmove h1h8 "));
    EXPECT_THAT(Select(output, END_OF_SEARCH), SizeIs(2));
    EXPECT_THAT(ReadText("ucilog.txt"),
                HasSubstr(" (<) [score = 32766] info score mate 1 depth 1 "));
}

TEST(Driver, ServesCommandsInMidSearch) {
    const Process engine = StartEngine();
    Send(engine, "go infinite");
    AwaitTime(engine, 100);
    // None of this may disturb the search: the answer after stop is still for the starting
    // position, and print shows that neither position nor set changed anything.
    const std::string meanwhile = Ask(
        engine, "position fen " + STALEMATE + "\ngo\nset e2e4\nunset\nsetoption name Hash value 1");
    EXPECT_THAT(meanwhile, Not(HasSubstr("bestmove")));
    Send(engine, "stop");
    CheckSearchOutput(ReadUntil(engine, END_OF_SEARCH), Load(START_FEN));
    EXPECT_EQ(Ask(engine, "print"), Picture(Load(START_FEN)));
    EXPECT_EQ(Finish(engine).errors, "");
}

TEST(Driver, StopPositionAndGoInOneWrite) {
    const Process engine = StartEngine();
    Send(engine, "go infinite");
    AwaitTime(engine, 0);
    // What follows stop may be read together with it, yet must wait until the first search has
    // answered. The first bestmove therefore belongs to START_FEN and the second to CASTLING_FEN.
    Send(engine, "stop\nposition fen " + CASTLING_FEN + "\ngo");
    CheckSearchOutput(ReadUntil(engine, END_OF_SEARCH), Load(START_FEN));
    CheckSearchOutput(ReadUntil(engine, END_OF_SEARCH), Load(CASTLING_FEN));
    Finish(engine);
}

// The line read at the poll at which time runs out is a "position", like all lines around it.
TEST(Driver, APositionReadAsTimeRunsOutIsKeptForLater) {
    const std::string positions = Repeat("position fen " + CASTLING_FEN + "\n", 50);
    const Strings output = Lines(RunProgram({}, "uci\ngo\n" + positions + "print\n").output);
    CheckSearchOutput(output, Load(START_FEN));
    EXPECT_THAT(output, Contains("   FEN: " + CASTLING_FEN));

    // Each poll but the last has logged, and ignored, one of them.
    const std::string log = ReadText("ucilog.txt");
    const auto logged = [](const std::string& text) {
        return Select(Words(text), "position").size();
    };
    // With 5 polls, 4 position lines are logged before the answer. The fifth is held back and
    // logged later, once, which makes 50 in the end.
    EXPECT_EQ(logged(log.substr(0, log.find("bestmove"))), Select(output, PROGRESS).size() - 1);
    EXPECT_EQ(logged(log), 50U);
}

TEST(Driver, PonderingStartsTheClockAtPonderhit) {
    const Process engine = StartEngine();
    Send(engine, "go ponder wtime 4000");
    // White's budget is 4000 / 40 = 100 ms, so at 300 the search has outlived it and must still be
    // pondering.
    AwaitTime(engine, 300);
    Send(engine, "ponderhit");
    const Strings output = ReadUntil(engine, END_OF_SEARCH);
    CheckSearchOutput(output, Load(START_FEN));

    // "time" starts again from 0, while "nps" still counts the time spent pondering.
    const std::string last_poll = Select(output, PROGRESS).back();
    const Strings words = Words(last_poll);
    // Words 6 and 8 are the nodes and the nps, which give back the full running time in
    // milliseconds: 500000 nodes at 1000000 nps make 500.
    const double whole_time = std::stod(words.at(6)) * 1000 / std::stod(words.at(8));
    EXPECT_GT(TimeOf(last_poll), 100);
    EXPECT_GT(whole_time - TimeOf(last_poll), 299);
    Finish(engine);
}

TEST(Driver, OnlyQuitAndANewGameWhilePonderingEndWithoutAMove) {
    // The numbers are the bestmove lines expected. A ponder search dropped by ucinewgame gives
    // none, so in the fourth case the one answer comes from the second go.
    const std::vector<std::pair<std::string, int>> cases = {
        {"go ponder\nstop\n", 1},       {"go infinite\nucinewgame\n", 1},
        {"go ponder\nucinewgame\n", 0}, {"go ponder\nucinewgame\ngo\n", 1},
        {"go infinite\nquit\n", 0},
    };
    for (const auto& [commands, answers] : cases) {
        const Outcome outcome = RunProgram({}, "uci\n" + commands);
        EXPECT_THAT(Select(Lines(outcome.output), "bestmove"), SizeIs(answers)) << commands;
        EXPECT_EQ(outcome.status, 0);
    }
}

TEST(Driver, AnswersAfterTheLastIterationButNotBeforeItIsAsked) {
    const Process engine = StartEngine();
    for (const auto& [go, release] :
         {std::pair("go infinite", "stop"), {"go ponder", "ponderhit"}}) {
        const std::string output = Ask(engine, "position fen " + FORCED_MATE + "\n" + go);
        // The search has finished depth 98, but the move is held back until stop or ponderhit. A
        // score line in last place shows that no bestmove has followed it.
        EXPECT_THAT(Lines(output).back(), StartsWith("info score mate 1 depth 98 "));
        EXPECT_THAT(Ask(engine, release), StartsWith("bestmove "));
    }
    EXPECT_THAT(Ask(engine, "go wtime 4000000"), HasSubstr("\nbestmove "));
    Finish(engine);
}

TEST(Driver, WithoutALegalMove) {
    const Process engine = StartEngine();
    const auto answers_no_move = StartsWith(NO_BEST_MOVE + "\nbestmove 0000\n");
    EXPECT_THAT(Ask(engine, "position fen " + STALEMATE + "\ngo"), answers_no_move);
    EXPECT_EQ(Ask(engine, "go infinite"), "");
    EXPECT_THAT(Ask(engine, "stop"), answers_no_move);
    Finish(engine);
}

TEST(Driver, WithoutACompletedIteration) {
    const std::string fen = "rnbqkbnr/qqqqqqqq/8/8/8/8/QQQQQQQQ/RNBQKBNR w - - 0 1";
    const Strings output =
        Lines(RunProgram({}, "uci\nposition fen " + fen + "\ngo infinite\nstop\n").output);
    // With nine queens a side not even depth 1 is complete when stop is read, so there is no score
    // line.
    EXPECT_THAT(output, Contains(NO_BEST_MOVE));
    EXPECT_THAT(Select(output, "info score"), IsEmpty());
    CheckSearchOutput(output, Load(fen));
}

// "move score" for each line of one depth, after a search with that many lines.
Strings LinesAtDepth(const std::string& fen, int multi_pv, int depth) {
    const Outcome outcome =
        RunProgram({}, "uci\nsetoption name MultiPV value " + std::to_string(multi_pv) +
                           "\nposition fen " + fen + "\ngo\n");
    Strings found;
    for (const std::string& text : Select(Lines(outcome.output), "info score")) {
        const ScoreLine line = ParseScoreLine(text);
        if (line.depth != depth) continue;
        found.push_back(line.moves.at(0) + ' ' + line.score);
        EXPECT_THAT(text, HasSubstr(" multipv " + std::to_string(found.size()) + " pv "));
    }
    return found;
}

// With ten lines each of the seven moves is searched in full, which gives the true ranking.
TEST(MultiPv, GivesTheBestLinesAndNoMoreThanThereAreMoves) {
    const std::string fen = "1q5k/8/N7/8/8/7p/5PPK/8 w - - 0 1";
    Strings all = LinesAtDepth(fen, 10, 3);
    ASSERT_THAT(all, SizeIs(7));
    all.resize(3);
    EXPECT_EQ(LinesAtDepth(fen, 3, 3), all);
}

TEST(MultiPv, MoreLinesBeginWithTheNextIteration) {
    // A poll reads one line of input, so the blank lines keep the search running after the option
    // has arrived; the end of input would stop it.
    const Strings output = Lines(
        RunProgram({}, "uci\ngo infinite\nsetoption name MultiPV value 3\n" + Repeat("\n", 40))
            .output);
    std::vector<int> depths;
    for (const std::string& text : Select(output, "info score"))
        depths.push_back(ParseScoreLine(text).depth);
    // Depths 1 to 8 give one line and depth 9 gives three, 11 in all. A shorter list would be
    // padded with 0 and fail the comparison.
    depths.resize(11);
    EXPECT_THAT(depths, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9));
}

TEST(MultiPv, MayChangeAtEveryPoll) {
    std::string commands = "uci\ngo infinite\n";
    for (const char* count : {"5", "2", "10", "3", "9", "4", "2", "7", "1", "6"}) {
        commands += Repeat(std::string("setoption name MultiPV value ") + count + "\n", 2);
    }
    const Strings output = Lines(RunProgram({}, commands).output);
    CheckSearchOutput(output, Load(START_FEN));

    // Depths never go back, and no move has two lines at one depth.
    std::set<std::pair<int, std::string>> seen;
    for (const std::string& text : Select(output, "info score")) {
        const ScoreLine line = ParseScoreLine(text);
        EXPECT_TRUE(seen.emplace(line.depth, line.moves.at(0)).second) << text;
        // The set is ordered by depth first, so its last entry has the greatest depth so far, and
        // a line that went back would differ from it.
        EXPECT_EQ(seen.rbegin()->first, line.depth) << text;
    }
    // With one line for each depth the two sides would at most be equal, so this proves that some
    // depth had several.
    EXPECT_GT(std::ssize(seen), seen.rbegin()->first);
}

}  // namespace
