/*
 * Checks the move generator against files of known counts. ReadTestCase finds the next case,
 * parses its counts and sets up its position; RunPerftTestSuite then has Perft walk as deep as
 * there are counts and compares the total of each ply. A bad line fails its own case, and the run
 * goes on. The TestCase carries the line and case numbers from call to call, so one object has to
 * serve the whole file.
 */
#include "perft/suite.h"

#include <charconv>
#include <cinttypes>
#include <string_view>

#include "position/fen.h"
#include "position/print.h"

namespace {

// Several times what a FEN and twenty counts need. A line that fills it is malformed.
using LineBuffer = std::array<char, 4096>;

constexpr std::size_t FIELD_LABEL_SIZE = 3;

// The next line, without its line break and cut to the buffer; nothing at the end of the file.
std::optional<std::string_view> ReadLine(std::FILE* file, LineBuffer& buffer) {
    int c = std::fgetc(file);
    // Only an end before the first character counts as the end: a last line without a line break
    // is still returned, and an empty line gives an empty view.
    if (c == EOF) return std::nullopt;
    std::size_t length = 0;
    for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
        // What does not fit is still read, or the rest of a long line would pass for the next
        // line.
        if (length < buffer.size()) buffer[length++] = char(c);
    }
    return std::string_view(buffer.data(), length);
}

std::string_view Trim(std::string_view text) {
    // The carriage return is included so that files with CR LF line ends can be read.
    constexpr std::string_view WHITE_SPACE = " \t\r\v\f";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

// Each field starts with its semicolon. There must be at least one.
bool ReadCounts(std::string_view fields, TestCase& test) {
    for (test.count = 0; !fields.empty(); ++test.count) {
        // From ";D1 20;D2 400" this takes "D1 20", and removing 6 characters leaves ";D2 400". For
        // the last field find returns npos, and substr stops at the end of the text.
        const std::string_view field = fields.substr(1, fields.find(';', 1) - 1);
        fields.remove_prefix(1 + field.size());
        // Both tests guard what follows: the first the index into values, the second substr, which
        // throws when it starts beyond the end.
        if (test.count == TEST_MAX_COUNTS || field.size() < FIELD_LABEL_SIZE) return false;
        const std::string_view digits = Trim(field.substr(FIELD_LABEL_SIZE));
        const auto [end, error] =
            std::from_chars(digits.begin(), digits.end(), test.values[test.count]);
        // Refuses an empty number, one too large for 64 bits, and one with other text behind it,
        // such as "20x".
        if (error != std::errc{} || end != digits.end()) return false;
    }
    return test.count > 0;
}

// What is wrong with the line, or null.
const char* ReadCaseLine(std::string_view line, TestCase& test, Position& position) {
    // Without a semicolon the whole line becomes the FEN, no fields are left, and ReadCounts
    // refuses the line.
    const std::string_view fen = line.substr(0, line.find(';'));
    if (line.size() == sizeof(LineBuffer) || !ReadCounts(line.substr(fen.size()), test)) {
        return "malformed test case";
    }
    return SetPosition(position, fen) ? nullptr : "invalid FEN";
}

bool PrintVerdict(const TestCase& test, bool passed, std::FILE* report) {
    const char* const verdict = passed ? "OK" : "FAILURE";
    std::printf("\n   Test Case %d: %s\n", test.number, verdict);
    PrintRule(stdout, " ", CASE_WIDTH);
    std::fprintf(report, "\n   %s\n", verdict);
    return passed;
}

bool FailCase(const TestCase& test, std::FILE* report) {
    PrintRule(stdout, "\n ", CASE_WIDTH);
    std::fprintf(report, "\n   Test Case %d\n", test.number);
    return PrintVerdict(test, false, report);
}

void AnnounceCase(const TestCase& test, const Position& position) {
    PrintRule(stdout, "\n ", CASE_WIDTH);
    std::printf("   Test Case %d (Depth: %d):\n\n", test.number, test.count);
    for (int i = 0; i < test.count; ++i) std::printf("   %d: %12" PRIu64 "\n", i, test.values[i]);
    std::fputs("\n", stdout);
    PrintPosition(stdout, position);
}

bool CompareCounts(const TestCase& test, std::FILE* report) {
    std::fprintf(report, "\n   Test Case %d\n\n", test.number);
    bool equal = true;
    for (int ply = 0; ply < test.count; ++ply) {
        std::fprintf(report, "   D%d: Expected: %12" PRIu64 " Actual: %12" PRIu64 "\n", ply + 1,
                     test.values[ply], PerftStatsTable[ply].all);
        // The loop goes on after a mismatch so that the report shows every ply.
        equal = equal && test.values[ply] == PerftStatsTable[ply].all;
    }
    return equal;
}

bool RunCase(const TestCase& test, Position& position, std::FILE* report) {
    PrintPosition(report, position);
    std::fputs("\n", report);
    AnnounceCase(test, position);
    // Has to run before CompareCounts and PrintPerftTables, which read the table that it fills.
    Perft(test.count, position, report);
    const bool passed = PrintVerdict(test, CompareCounts(test, report), report);
    PrintPerftTables(report, test.count, "\n");
    return passed;
}

}  // namespace

bool ReadTestCase(const SuiteFiles& files, TestCase& test, Position& position) {
    LineBuffer buffer;
    while (const auto line = ReadLine(files.input, buffer)) {
        ++test.line;
        // A line that fills the buffer is not skipped even if it looks blank, since the part cut
        // off may hold text.
        if (line->size() < buffer.size() && Trim(*line).empty()) continue;
        ++test.number;
        const char* const fault = ReadCaseLine(*line, test, position);
        test.valid = fault == nullptr;
        if (!test.valid) {
            std::fprintf(stderr, "%s, line %d: %s\n", files.input_name, test.line, fault);
        }
        // An invalid case returns true as well, so that the caller can record it and read on.
        return true;
    }
    return false;
}

bool RunPerftTestSuite(const char* input_name, const char* output_name, Position& position) {
    const auto files = OpenSuiteFiles(input_name, output_name);
    if (!files) return false;
    std::printf("\nPerft Test Suite:\n\nInput File : %s\nOutput File: %s\n\n", input_name,
                output_name);
    bool all_passed = true;
    for (TestCase test; ReadTestCase(*files, test, position);) {
        const bool passed =
            test.valid ? RunCase(test, position, files->output) : FailCase(test, files->output);
        // The case has already run at this point; calling RunCase behind the && would skip every
        // case after the first failure.
        all_passed = all_passed && passed;
    }
    return CloseSuiteFiles(*files) && all_passed;
}
