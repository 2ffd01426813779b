/*
 * Turns the command line into one test run. SelectAndRun matches the start of the mode word, then
 * passes file names straight on or goes through RunCount or RunListing, which have PrepareWalk
 * check the depth and set up the position. An empty result means that no mode was chosen, false
 * that one was chosen and failed.
 */
#include "perft/modes.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "perft/listings.h"
#include "perft/suite.h"
#include "position/fen.h"

namespace {

// Reads the two arguments of a walk. Returns the depth, or nothing if either is refused.
std::optional<int> PrepareWalk(const char* depth_text, const char* fen, Position& position) {
    // Text without digits reads as 0. A number too large for a long comes back as LONG_MAX and is
    // refused below.
    const long depth = std::strtol(depth_text, nullptr, 10);
    if (depth > PERFT_MAX_PLY) {
        std::fprintf(stderr, "Depth too large (at most %d): %s\n", PERFT_MAX_PLY, depth_text);
        return std::nullopt;
    }
    if (!SetPosition(position, fen)) {
        std::fputs("ERROR\n", stdout);
        return std::nullopt;
    }
    return int(std::max<long>(depth, INT_MIN + 1));  // "divide" subtracts one
}

// <mode> <depth> <fen>
bool RunCount(decltype(RunPerftTest) count, std::span<char* const> arguments, Position& position) {
    const auto depth = PrepareWalk(arguments[2], arguments[3], position);
    if (depth) count(*depth, position);
    return depth.has_value();
}

// <mode> <depth> <fen> <output>
bool RunListing(decltype(ListCheckEscapes) list, std::span<char* const> arguments,
                Position& position) {
    const auto depth = PrepareWalk(arguments[2], arguments[3], position);
    if (!depth) return false;
    // Opened only after both arguments are accepted, so a refused one leaves an existing file as
    // it was.
    std::FILE* output = OpenOutput(arguments[4]);
    if (output == nullptr) return false;
    list(*depth, 0, position, output);
    return CloseOutput(output, arguments[4]);
}

std::optional<bool> SelectAndRun(std::span<char* const> arguments) {
    if (arguments.size() < 4) return std::nullopt;
    static Position position;
    const std::string_view mode = arguments[1];
    if (mode.starts_with("listmoves")) return ListMoves(arguments[2], arguments[3], position);
    // Has to be tested before "perft", which is a prefix of it.
    if (mode.starts_with("perftsuite")) {
        return RunPerftTestSuite(arguments[2], arguments[3], position);
    }
    if (mode.starts_with("perft")) return RunCount(RunPerftTest, arguments, position);
    if (mode.starts_with("divide")) return RunCount(RunDivideTest, arguments, position);
    // The modes below also need arguments[4], the output name.
    if (arguments.size() < 5) return std::nullopt;
    if (mode.starts_with("escapes")) return RunListing(ListCheckEscapes, arguments, position);
    if (mode.starts_with("epcheck")) return RunListing(ListEpCandidates, arguments, position);
    return std::nullopt;
}

}  // namespace

std::optional<bool> RunTestMode(std::span<char* const> arguments) {
    const auto succeeded = SelectAndRun(arguments);
    if (!succeeded) return std::nullopt;
    // CloseOutput comes first so that it runs after a failed mode too. Nothing may be printed to
    // standard output afterwards.
    return CloseOutput(stdout, "standard output") && *succeeded;
}
