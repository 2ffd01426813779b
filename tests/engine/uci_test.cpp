/*
 * Checks the text that the program sends to a client and to its log, and how commands are read.
 * The first six tests run the built program and compare what it prints. The others call
 * ProcessUciCommand and the report functions on an EngineState, where options and go parameters
 * can be read directly. Log lines carry a stamp that varies, so ReadLog removes it before a
 * comparison.
 */
#include "engine/uci.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/report.h"
#include "support/engine.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string KIND = PROGRAM_KIND;

const std::string AFTER_NAME =
    "id author Edrun Palvast\n"
    "option name Hash type spin default 64 min 1 max 256\n"
    "option name OwnBook type check default true\n"
    "option name MultiPV type spin default 1 min 1 max 10\n"
    "option name UCI_ShowCurrLine type check default false\n"
    "option name NullMove type check default true\n"
    "option name FEN_Export type combo default Arena var Arena var X-FEN var Shredder var "
    "Standard\n"
    "uciok\n";

// With every stamp of the right width taken out.
std::string ReadLog() {
    // A stamp is ten characters wide, or eleven for a negative number of ten digits. One of
    // another width leaves characters behind and fails the comparison.
    return Replace(ReadText("ucilog.txt"), R"((-\d{10}|[- \d]{9}\d) (\([<>]\)))", "$2");
}

std::string AsReplies(const std::string& text) { return Replace(text, ".+\n", "(<) $&"); }

std::string FenAfter(const Process& engine, const std::string& commands) {
    // print puts the FEN on its second line. sizeof counts the closing zero, which makes up for
    // the space after the colon. The commands must write nothing to standard output themselves, or
    // the line number shifts.
    return Lines(Ask(engine, commands + "\nprint")).at(1).substr(sizeof "   FEN:");
}

TEST(Uci, HandshakeAndLog) {
    WriteText("ucilog.txt", "earlier\n");
    // The second uci, the empty line and STOP get no reply, while isready is accepted after blanks
    // and with a letter behind it. The isready after quit shows up in neither the output nor the
    // log.
    const Outcome outcome = RunProgram({}, "uci\nuci\n\nSTOP\n \t isreadyx\nquit\nisready\n");
    const std::string name = KIND.starts_with("win") ? "Torvik(QV)" : "Torvik QV";
    EXPECT_EQ(outcome.output, "id name " + name + "\n" + AFTER_NAME + "readyok\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(ReadLog(), "earlier\n(>) uci\n(<) id name Torvik\n" + AsReplies(AFTER_NAME) +
                             "(>) uci\n(>) \n(>) STOP\n(>)  \t isreadyx\n(<) readyok\n(>) quit\n");
}

TEST(Uci, AnyOtherFirstLineEndsTheProgram) {
    // The first line must be exactly uci: a leading space or capitals end the program with status
    // 0, no output and no log.
    for (const char* input : {"", " uci\n", "UCI\nuci\n"}) {
        const Outcome outcome = RunProgram({}, input);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.output + ReadLog(), "");
    }
}

TEST(Uci, PlaysOnWithoutALog) {
    // A directory of that name keeps the log file from being opened.
    std::filesystem::create_directory("ucilog.txt");
    const Outcome outcome = RunProgram({}, "uci\nprint\npawneval\ngo\n");
    EXPECT_THAT(outcome.output, HasSubstr("\nbestmove "));
    EXPECT_EQ(outcome.status, 0);
}

TEST(Uci, PositionSetAndUnset) {
    const std::string after_e4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
    // One engine runs the steps in turn, so each starts from the position that the last one left.
    // In the second, the illegal e7e4 ends the list and e7e5 is not played. The word set is found
    // behind debug too, but the second word is then taken as the move, hence "Illegal move: set".
    const std::vector<std::pair<std::string, std::string>> steps = {
        {"position startpos e2e4\nunset", START_FEN},
        {"position startpos moves e2e4 e7e4 e7e5", after_e4},
        {"position fen 8/8/8/8/8/8/8/8 w - - 0 1 moves e7e5", after_e4},
        {"position\nposition fen\nposition other\nset\nset O-O\ndebug set e7e5", after_e4},
        {"debug unset", START_FEN},
        {"set e2e4q\nset xyz\nset e2e4", after_e4},
        {"position  fen  " + CASTLING_FEN + "\tmoves e1h1 0-0-0",
         "2kr3r/8/8/8/8/8/8/R4RK1 w - - 2 2"},
    };
    const Process engine = StartEngine();
    for (const auto& [commands, fen] : steps)
        EXPECT_EQ(FenAfter(engine, commands), fen) << commands;
    EXPECT_THAT(
        Lines(Finish(engine).errors),
        ElementsAre("Expected \"moves\": e2e4", "Illegal move: e7e4",
                    "Invalid FEN: 8/8/8/8/8/8/8/8 w - - 0 1 moves e7e5", "Illegal move: O-O",
                    "Illegal move: set", "Illegal move: e2e4q", "Illegal move: xyz"));
}

TEST(Uci, PrintAndPawnEval) {
    const std::string fen = "4k3/7p/8/3P4/4P3/8/8/4K3 w - - 0 1";
    // File a is on the left: with white pawns on d and e and a black one on h, the open files a,
    // b, c, f and g give 11100110. In the collapsed sets a counts 1, so d and e make 8 + 16 = 24.
    const std::string files = "11100110 00000001 00011000 \n";
    const std::string none = "00000000 00000000 00000000 00000000 \n";
    const std::string first =
        Picture(Load(fen)) +
        "\nCollapsed (white): 24\nCollapsed (black): 128\n\nOpen     Half (W) Half (B)\n";
    const std::string second = "Pass.(W) Pass.(B) Bwrd.(W) Bwrd.(B)\n";
    const Process engine = StartEngine();
    EXPECT_EQ(Ask(engine, "position fen " + fen + "\nprint\npawne"),
              first + Repeat(files, 8) + "\n" + second + none +
                  "00000000 00000001 00000000 00000001 \n" + none +
                  "00010000 00000000 00000000 00000000 \n00001000 00000000 00001000 00000000 \n" +
                  Repeat(none, 3) + "\n\n");
    Finish(engine);
    // Commands and replies carry a stamp and are removed here. What remains shows that the log
    // receives the picture and the headings but not the rows of bits.
    EXPECT_THAT(Replace(ReadLog(), R"(\([<>]\) .*\n)", ""), first + second);
}

TEST(Uci, CastlingNotationOfTheSearch) {
    const Process engine = StartEngine();
    const auto castling_after = [&](const std::string& value) {
        Send(engine, "setoption name FEN_Export value " + value +
                         "\nposition fen 4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1\ngo");
        const Strings moves = Select(ReadUntil(engine, END_OF_SEARCH), "info currmovenumber 1 ");
        return moves.at(0).substr(sizeof "info currmovenumber 1 currmove");
    };
    // The order of these checks matters: Arena after Shredder keeps e1h1, and X-FEN brings back
    // e1g1.
    EXPECT_EQ(castling_after("Arena"), KIND == "win-x64" ? "O-O" : "e1g1 ");
    EXPECT_EQ(castling_after("Shredder"), "e1h1 ");
    EXPECT_EQ(castling_after("Arena"), "e1h1 ");
    EXPECT_EQ(castling_after("X-FEN"), "e1g1 ");
    Finish(engine);
}

// These leave no trace in the output, so the tests look at the record.

EngineState& FreshState() {
    static EngineState state;
    InitEngine(state);
    return state;
}

TEST(Uci, OptionsTakeOnlyValidValues) {
    EngineState& state = FreshState();
    // 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32 bits. MultiPVx and falsely
    // are accepted for their beginnings and +10x reads as 10, but hash and FALSE are refused for
    // their case.
    for (const char* rest : {"Hash value 3", "Hash value 1025", "Hash value 0", "hash value 5",
                             "Hash value 4294967297", "MultiPVx value +10x 4", "MultiPV value 11",
                             "MultiPV 2", "MultiPV value", "OwnBook value falsely",
                             "NullMove value FALSE", "UCI_ShowCurrLine value true"}) {
        ProcessUciCommand(std::string("setoption name ") + rest, state);
    }
    ProcessUciCommand("debug setoption name Hash value 7", state);
    const EngineOptions& options = state.options;
    EXPECT_EQ(std::tuple(options.hash_size, options.multi_pv, options.own_book, options.null_move,
                         options.show_current_line),
              std::tuple(3, 10, false, true, true));
}

TEST(Uci, GoStoresItsParameters) {
    EngineState& state = FreshState();
    ProcessUciCommand("position fen 7k/5Q2/8/8/8/8/8/K7 b - - 0 1", state);  // no move, so no poll
    ProcessUciCommand(
        "go wtime 99999999999999999999 btime -99999999999 winc binc depth 5x searchmoves" +
            Repeat(" h8h7", 20) + " movetime 7 nodes",
        state);
    const SearchLimits& limits = state.limits;
    EXPECT_EQ(std::tuple(limits.wtime, limits.btime, limits.winc, limits.binc, limits.depth,
                         limits.movetime, limits.nodes),
              std::tuple(INT_MAX, INT_MIN, 0, 0, 5, 7, 0));
    // Of the 20 moves 14 are kept, at 0 to 13, and MOVE_NULL follows them. They are stored without
    // a test for legality, since Black is stalemated here.
    EXPECT_EQ(limits.searchmoves[13], MakeMove(H8, H7, KING));
    EXPECT_EQ(limits.searchmoves[14], MOVE_NULL);
}

TEST(Uci, ReportsHoldSixtyFourBitCounts) {
    constexpr std::uint64_t G = 1'000'000'000;
    EngineState& state = FreshState();
    state.search.depth = 9;
    state.search.elapsed_time = state.search.ponder_time = 0;
    state.search.nodes = 100 * G;
    state.search.quiescence_nodes = 50 * G;
    state.statistics = {4 * G, 5 * G, 1 * G,  2 * G,  3 * G,  8 * G,  6 * G, 0,
                        7 * G, 9 * G, 10 * G, 20 * G, 11 * G, 30 * G, 12 * G};
    // An elapsed time of 0 counts as 1 ms, so 100 G nodes give 100 G * 1000 nodes per second.
    const std::string progress =
        "info depth 9 time 0 nodes 100000000000 nps 100000000000000 hashfull 0\n";
    const std::string table =
        "info string Transposition Table: [Hits 1000000000 (1%) | Moves 2000000000";
    const std::string common =
        "info string Evaluation:          [Calls 20000000000 | Cache hits 11000000000 (55%)]\n"
        "info string Pawn evaluation:     [Calls 30000000000 | Cache hits 12000000000 (40%)]\n"
        "info string Null move:           [Tries 8000000000 | Cutoffs 6000000000 (75%) | Mate 0 "
        "(0%)]\n"
        "info string Reductions:          [LMR 10000000000 (10%) | Futility 7000000000 (7%) | "
        "Razoring 9000000000 (9%)]\n";

    testing::internal::CaptureStdout();
    SendInfo(state);
    SendDebugInfo(state);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              progress + table + " (2%) | IID calls: 3000000000 (3%)]\n" + common +
                  "info string Quiescence Nodes: 50000000000 (50%)\ninfo string Cutoff rate:    "
                  "[1.25]\n");
    // The log leaves out the last two percentages of the table line and the quiescence nodes, and
    // gives 5 G / 4 G = 1.25 under another label.
    EXPECT_EQ(ReadLog(), AsReplies(progress + table + " | IID calls: 3000000000]\n" + common +
                                   "info string Branching Factor:    [1.25]\n"));
}

}  // namespace
