// Suite files and the "perftsuite" mode. A suite has one case on each line:
//
//     <FEN> ;D1 20;D2 400
//
// The first three characters of a field are skipped: its place alone gives the depth.
#pragma once

#include "perft/files.h"
#include "perft/perft.h"

constexpr int TEST_MAX_COUNTS = PERFT_MAX_PLY;

// The width of the rules around a case.
constexpr int CASE_WIDTH = 58;

struct TestCase {
    int number = 0;  // counts cases from 1
    int line = 0;    // counts empty lines too
    bool valid = false;
    int count = 0;
    std::array<std::uint64_t, TEST_MAX_COUNTS> values{};  // the expected counts, from depth 1 on
};

// Advances `test` to the next case and sets its position up; false at the end of the input.
// A malformed line or a refused FEN gives a case that is not valid, and a line on standard error.
bool ReadTestCase(const SuiteFiles& files, TestCase& test, Position& position);

// Returns whether every case passed and the report was written.
bool RunPerftTestSuite(const char* input_name, const char* output_name, Position& position);
