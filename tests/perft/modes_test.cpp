/*
 * Runs the program in its command line modes and compares console output, written files, error
 * text and exit status with exact expected text. Untimed first masks what the clock decides, and
 * the expected side is put together from Rule, Tables and a Picture of the position. Input files
 * are written under the same short relative names that the arguments then pass to the program.
 */
#include "support/engine.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

const std::string CORNERED = "k7/8/8/8/8/8/r7/7K w - - 0 1";  // one move, and sixteen replies

std::string Rule(int width) { return std::string(width, '=') + "\n"; }

// Takes out what depends on the clock, as long as it has the right form.
std::string Untimed(const std::string& report) {
    // The inner call turns a time such as "(12 ms)" into "(ms)", the outer one masks three 12-wide
    // columns and two rates, which may be inf or nan. A row of another shape stays as it is and so
    // fails the comparison.
    return Replace(Replace(report, R"(\(\d+ ms\))", "(ms)"),
                   R"(( [ \d]{12}){3}( +(\d+\.\d\d|inf|-?nan)){2}\n)", " times\n");
}

std::string Tables(const std::string& rows, const std::string& gap, int depth) {
    return "\n " + Rule(78) +
           " D       All       Qsc       Cap       Pmt       0-0       E.P       Chk\n\n" + rows +
           gap + " D MoveGen (ms) SetMove (ms)   Total (ms)  MMPS (MGen) MMPS (Total)\n\n " +
           std::to_string(depth) + " times\n " + Rule(78);
}

// After h1g1 Black has 3 king moves and 13 rook moves, 16 in all. One of them, a2a1, gives check,
// yet the Chk column of the deepest row is expected to stay 0.
const std::string CORNERED_ROWS =
    " 1         1         1         0         0         0         0         0\n"
    " 2        16        16         0         0         0         0         0\n";

Strings Verdicts(const Outcome& outcome) {
    Strings verdicts = Select(Lines(outcome.output), "   Test Case");
    // Headings such as "Test Case 1 (Depth: 2):" start like the verdicts and differ by their final
    // colon.
    std::erase_if(verdicts, [](const std::string& line) { return line.ends_with(':'); });
    return verdicts;
}

TEST(Perft, Report) {
    const Outcome outcome = RunProgram({"perftx", "2", CORNERED});
    EXPECT_EQ(Untimed(outcome.output), "\n" + Picture(Load(CORNERED)) + "\n   h1g1 (ms)\n" +
                                           Tables(CORNERED_ROWS, "\n\n", 2));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(ReadText("ucilog.txt"), "");
}

// The five kinds exclude one another and add up to All: 38 + 8 + 0 + 2 + 0 = 48 at depth 1. En
// passant is therefore not part of Cap.
TEST(Perft, CountsEachKindOfMove) {
    const std::string fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    EXPECT_THAT(
        RunProgram({"perft", "4", fen}).output,
        HasSubstr(" 1        48        38         8         0         2         0         0\n"
                  " 2      2039      1597       350         0        91         1         3\n"
                  " 3     97862     77598     17057         0      3162        45       993\n"
                  " 4   4085603   3193087    747402     15172    128013      1929         0\n"));
}

// Depth 1 leaves depth 0 below h1g1, hence a table without rows. A depth far below the int range
// is still accepted, and b1a1 is castling, written as the king moving onto its own rook.
TEST(Divide, ReportsOnEachRootMove) {
    const std::string output = Untimed(RunProgram({"divide", "1", CORNERED}).output);
    EXPECT_THAT(output,
                testing::StartsWith("h1g1 \n\n\n" + Picture(Load("k7/8/8/8/8/8/r7/6K1 b - - 1 1")) +
                                    "\n   a2a1 (ms)\n"));
    EXPECT_THAT(output, EndsWith(Tables("", "\n\n", 0)));
    EXPECT_THAT(RunProgram({"divide", "-99999999999", "4k3/8/8/8/8/8/8/RK6 w A - 0 1"}).output,
                HasSubstr("\nb1a1 \n\n"));
}

TEST(PerftSuite, PassesTheKnownCounts) {
    const Outcome outcome = RunProgram({"perftsuite", DATA_FOLDER "/perft.epd", "report.txt"});
    EXPECT_EQ(outcome.status, 0);
    // Without this check on the number of verdicts, Each would also pass on an empty list.
    EXPECT_THAT(Verdicts(outcome), SizeIs(Lines(ReadText(DATA_FOLDER "/perft.epd")).size()));
    EXPECT_THAT(Verdicts(outcome), testing::Each(EndsWith(": OK")));
}

// The actual count of 16 equals 4294967312 once that is cut to 32 bits, so a narrower comparison
// would miss the failure.
TEST(PerftSuite, ReportOfAWrongCount) {
    WriteText("suite", CORNERED + " ;D1 1;D2 4294967312\n");  // 2^32 too many
    const Outcome outcome = RunProgram({"perftsuite", "suite", "report"});
    const std::string picture = Picture(Load(CORNERED));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.output,
              "\nPerft Test Suite:\n\nInput File : suite\nOutput File: report\n\n\n " + Rule(58) +
                  "   Test Case 1 (Depth: 2):\n\n   0:            1\n   1:   4294967312\n\n" +
                  picture + "\n   Test Case 1: FAILURE\n " + Rule(58));
    EXPECT_EQ(Untimed(ReadText("report")),
              picture +
                  "\n   h1g1 (ms)\n\n   Test Case 1\n\n"
                  "   D1: Expected:            1 Actual:            1\n"
                  "   D2: Expected:   4294967312 Actual:           16\n\n   FAILURE\n" +
                  Tables(CORNERED_ROWS, "\n", 2));
}

// Blank lines get no case number, and the last line needs no line end. The 16 is the right count
// for depth 2 although its label reads X9.
TEST(PerftSuite, IgnoresWhiteSpace) {
    WriteText("suite", "\n" + CORNERED + " ;D1 1 ;X9  16\t\r\n \r\n" + CORNERED + ";D1 1");
    const Outcome outcome = RunProgram({"perftsuite", "suite", "report"});
    EXPECT_THAT(Verdicts(outcome), ElementsAre("   Test Case 1: OK", "   Test Case 2: OK"));
    EXPECT_EQ(outcome.status, 0);
}

TEST(PerftSuite, NamesABadLineAndGoesOn) {
    const std::string good_line = "\n" + CORNERED + ";D1 1\n";
    for (const std::string& line : Strings{
             CORNERED, CORNERED + ";", CORNERED + ";D1 ", CORNERED + ";D1 1 1", CORNERED + ";D1 -1",
             CORNERED + ";D1 99999999999999999999", CORNERED + Repeat(";D1 1", 21),
             CORNERED + ";D1 1" + std::string(5000, ' ') + "1", "8/8 w - - 0 1;D1 0"}) {
        WriteText("suite", "\n" + (line + good_line));
        const Outcome outcome = RunProgram({"perftsuite", "suite", "report"});
        EXPECT_THAT(Verdicts(outcome), ElementsAre("   Test Case 1: FAILURE", "   Test Case 2: OK"))
            << line;
        EXPECT_THAT(Lines(outcome.errors), ElementsAre(HasSubstr("line 2")));
        EXPECT_EQ(outcome.status, 1);
    }
}

// The rook on g2 is undefended, so taking it is worth the full 520. The position is listed even
// though its count of 0 is wrong.
TEST(Listings, Moves) {
    const std::string fen = "k7/8/8/8/8/8/6r1/7K w - - 0 1";
    WriteText("suite", "nonsense\n" + fen + ";D1 0\n");
    const Outcome outcome = RunProgram({"listmoves", "suite", "listing"});
    EXPECT_EQ(outcome.output, Picture(Load(fen)) + "\n " + Rule(58) +
                                  "   Test Case 2:\n\n 1:   h1g2  Value =   520 SEE =  520\n\n " +
                                  Rule(58));
    EXPECT_EQ(ReadText("listing"), outcome.output);
    EXPECT_EQ(outcome.status, 1);
}

TEST(Listings, Escapes) {
    const Outcome outcome =
        RunProgram({"escapes", "2", "k7/8/1P6/8/8/8/8/7K w - - 0 1", "listing"});
    EXPECT_EQ(ReadText("listing"), Picture(Load("k7/1P6/8/8/8/8/8/7K b - - 0 1")) +
                                       "   a8b7 \n   a8a7 \n   a8b8 \n\n" + Rule(48));
    EXPECT_EQ(outcome.output, "");
    EXPECT_EQ(outcome.status, 0);
}

// After d7d5, e5xd6 would clear both pawns from between the rook on a5 and the king on f5. After
// g7g5, the e5 pawn stays and still shields the king.
TEST(Listings, EnPassant) {
    const std::string fen = "7k/3p2p1/8/r3PK1P/8/8/8/8 b - - 0 1";
    EXPECT_EQ(RunProgram({"epcheck", "1", fen, "listing"}).status, 0);
    const std::string picture = Picture(Load(fen));
    EXPECT_EQ(ReadText("listing"),
              picture + "\n d7d5  ep impossible\n" + picture + "\n g7g5  ep possible\n");
}

TEST(Modes, FailuresExitWithOneAndSpareTheFiles) {
    const std::string suite = CORNERED + ";D1 1\n";
    WriteText("suite", suite);
    // Several cases name the good suite as output, so opening it before the other arguments are
    // checked would empty it. 4294967297 is 2^32 + 1, which would pass as depth 1 if cut to 32
    // bits. /dev/full opens normally and fails only on writing.
    const std::vector<std::tuple<Strings, std::string, std::string>> cases = {
        {{"perft", "1", "8/8 w"}, "ERROR\n", ""},
        {{"escapes", "1", "8/8 w", "suite"}, "ERROR\n", ""},
        {{"divide", "21", CORNERED}, "", "Depth too large (at most 20): 21\n"},
        {{"epcheck", "4294967297", CORNERED, "suite"},
         "",
         "Depth too large (at most 20): 4294967297\n"},
        {{"perftsuite", "missing", "suite"}, "", "Could not open file: missing\n"},
        {{"listmoves", ".", "suite"}, "", "Could not open file: .\n"},
        {{"perftsuite", "suite", "no/report"}, "", "Could not open file: no/report\n"},
        {{"escapes", "1", CORNERED, "no/listing"}, "", "Could not open file: no/listing\n"},
        {{"perftsuite", "suite", "./suite"}, "", "Input and output are the same file: ./suite\n"},
        {{"escapes", "3", CORNERED, "/dev/full"}, "", "Could not write file: /dev/full\n"},
    };
    for (const auto& [arguments, output, errors] : cases) {
        const Outcome outcome = RunProgram(arguments);
        EXPECT_EQ(std::tuple(outcome.status, outcome.output, outcome.errors),
                  std::tuple(1, output, errors));
        EXPECT_EQ(ReadText("suite"), suite);
    }
}

// A missing FEN, a missing output name and an unknown mode all lead to the UCI loop, which then
// answers from standard input.
TEST(Modes, OtherArgumentsStartTheEngine) {
    for (const Strings& arguments :
         {Strings{"perft", "1"}, {"escapes", "1", CORNERED}, {"perf", "1", CORNERED}}) {
        EXPECT_THAT(RunProgram(arguments, "uci\n").output, EndsWith("uciok\n"));
    }
}

}  // namespace
