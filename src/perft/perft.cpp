/*
 * Counts the legal moves at each ply below a position, and times their generation apart from
 * making and unmaking them. Perft clears PerftStatsTable, lists the root moves and sends each
 * through WalkMove, which recurses down to the last ply, where moves are counted from their list
 * without being made. The table, the move stack and LastReading are shared by all walks, so one
 * walk must end, and its tables be printed, before the next begins.
 */
#include "perft/perft.h"

#include <cinttypes>
#include <utility>

#include "platform/system.h"
#include "position/move.h"
#include "position/position.h"
#include "position/print.h"

std::array<PerftStats, PERFT_MAX_PLY> PerftStatsTable;

namespace {

constexpr int TABLE_WIDTH = 78;

// Each ply's list follows its parent's, and none is longer than MAX_MOVES.
std::array<MoveListEntry, std::size_t{PERFT_MAX_PLY} * MAX_MOVES> PerftMoveStack;

// One reading of the clock ends a timed stretch and starts the next.
std::uint32_t LastReading;

std::uint32_t Lap() {
    // The unsigned difference stays right when the clock wraps: from 4294967290 to 10 it gives 16.
    const std::uint32_t start = std::exchange(LastReading, GetMilliseconds());
    return LastReading - start;
}

void CountMoves(PerftStats& stats, Square ep_square) {
    for (const MoveListEntry& entry : Entries(stats.generator)) {
        if (IsCaptureOrPromotion(entry.move)) {
            // Each move goes to one counter only, so a promotion that captures is not counted as a
            // capture as well.
            ++(Promotion(entry.move) != EMPTY ? stats.promotions : stats.captures);
        } else if (IsCastling(entry.move)) {
            ++stats.castles;
        } else if (ep_square != SQUARE_NONE && IsEnPassant(entry.move, ep_square)) {
            ++stats.en_passant;
        }
    }
    stats.all += Entries(stats.generator).size();
    // Worked out afresh from the running totals, not added up. With 20 moves so far, 3 of them
    // captures and 1 castling, it is 16.
    stats.quiet = stats.all - stats.captures - stats.promotions - stats.castles - stats.en_passant;
}

std::span<MoveListEntry> GenerateAndCount(int ply, const Position& position) {
    PerftStats& stats = PerftStatsTable[ply];
    GeneratePerftMoves(ply, position);
    // Charges all the time since the previous Lap to generation, so callers read the clock just
    // before they call.
    stats.movegen_ms += Lap();
    CountMoves(stats, position.ep_square);
    // Drops the time spent counting, which would otherwise be charged to the next SetMove.
    Lap();
    return Entries(stats.generator);
}

// Walks what lies below one move of a node that has `depth` plies left, two or more.
void WalkMove(Move move, int depth, int ply, Position& position) {
    PerftStats& stats = PerftStatsTable[ply];
    SetMove(position, move);
    stats.setmove_ms += Lap();
    // After SetMove the flag is about the opponent, so this counts moves that give check, at the
    // ply of the move.
    if (position.in_check) ++stats.checks;

    const auto replies = GenerateAndCount(ply + 1, position);
    // With depth 2 the replies are the last ply and have just been counted. A walk of depth 3 thus
    // fills rows 0, 1 and 2.
    if (depth > 2) {
        for (const MoveListEntry& reply : replies) {
            WalkMove(reply.move, depth - 1, ply + 1, position);
        }
    }

    UnsetMove(position);
    stats.setmove_ms += Lap();
}

void PrintCounts(std::FILE* stream, int depth) {
    std::fprintf(stream, " %1s %9s %9s %9s %9s %9s %9s %9s\n\n", "D", "All", "Qsc", "Cap", "Pmt",
                 "0-0", "E.P", "Chk");
    for (int ply = 0; ply < depth; ++ply) {
        const PerftStats& row = PerftStatsTable[ply];
        std::fprintf(stream, " %1d", ply + 1);
        for (const std::uint64_t count : {row.all, row.quiet, row.captures, row.promotions,
                                          row.castles, row.en_passant, row.checks}) {
            std::fprintf(stream, " %9" PRIu64, count);
        }
        std::fputc('\n', stream);
    }
}

void PrintTimes(std::FILE* stream, int depth) {
    std::uint64_t moves = 0;
    std::uint64_t movegen_ms = 0;
    std::uint64_t setmove_ms = 0;
    for (int ply = 0; ply < depth; ++ply) {
        moves += PerftStatsTable[ply].all;
        movegen_ms += PerftStatsTable[ply].movegen_ms;
        setmove_ms += PerftStatsTable[ply].setmove_ms;
    }
    const std::uint64_t total_ms = movegen_ms + setmove_ms;

    // Millions of moves per second; "inf" or "nan" for a walk too short to time.
    const auto rate = [moves](std::uint64_t ms) { return double(moves) / (double(ms) * 1000.0); };
    std::fprintf(stream, " %1s %12s %12s %12s %12s %12s\n\n", "D", "MoveGen (ms)", "SetMove (ms)",
                 "Total (ms)", "MMPS (MGen)", "MMPS (Total)");
    // Five million moves in 2000 ms print as 2.50, from 5000000 / (2000 * 1000).
    std::fprintf(stream, " %1d %12" PRIu64 " %12" PRIu64 " %12" PRIu64 " %9.2f %9.2f\n", depth,
                 movegen_ms, setmove_ms, total_ms, rate(movegen_ms), rate(total_ms));
}

}  // namespace

// Above ply 0 the parent's list must be current, because its end is where this one starts: after
// 20 root moves, ply 1 begins at entry 20. Calling it again for the same ply overwrites that ply's
// list and those of the plies below.
MoveGenerator& GeneratePerftMoves(int ply, const Position& position) {
    MoveGenerator& generator = PerftStatsTable[ply].generator;
    InitGenerator(generator,
                  ply == 0 ? PerftMoveStack.data() : PerftStatsTable[ply - 1].generator.last,
                  position);
    GenerateMoves(generator);
    return generator;
}

void Perft(int depth, Position& position, std::FILE* stream) {
    assert(depth <= PERFT_MAX_PLY);
    PerftStatsTable = {};
    // Starts the timing here. Without it, the first generation would be charged with everything
    // since the last reading.
    Lap();
    for (const MoveListEntry& entry : GenerateAndCount(0, position)) {
        std::fputs("   ", stream);
        PrintMove(stream, entry.move, position, position.castling_notation);
        // Keeps the time spent printing the move out of the first SetMove.
        Lap();
        const std::uint32_t start = LastReading;
        if (depth > 1) WalkMove(entry.move, depth, 0, position);
        // WalkMove ends with a Lap, so LastReading is already the end time. At depth 1 no walk
        // takes place and this prints 0.
        std::fprintf(stream, "(%u ms)\n", LastReading - start);
    }
}

void PrintRule(std::FILE* stream, const char* before, int width) {
    std::fputs(before, stream);
    for (int i = 0; i < width; ++i) std::fputc('=', stream);
    std::fputc('\n', stream);
}

void PrintPerftTables(std::FILE* stream, int depth, const char* gap) {
    PrintRule(stream, "\n ", TABLE_WIDTH);
    PrintCounts(stream, depth);
    std::fputs(gap, stream);
    PrintTimes(stream, depth);
    PrintRule(stream, " ", TABLE_WIDTH);
}

void RunPerftTest(int depth, Position& position) {
    std::fputs("\n", stdout);
    PrintPosition(stdout, position);
    std::fputs("\n", stdout);
    Perft(depth, position, stdout);
    PrintPerftTables(stdout, depth, "\n\n");
}

void RunDivideTest(int depth, Position& position) {
    // A list of its own, because every walk starts again at the bottom of the shared stack.
    MoveStorage storage;
    for (const MoveListEntry& entry : ListLegalMoves(position, storage)) {
        SetMove(position, entry.move);
        PrintMove(stdout, entry.move, position, position.castling_notation);
        std::fputs("\n\n", stdout);
        // One ply is used up by the move just made: "divide" at depth 3 runs a walk of depth 2
        // below each root move.
        RunPerftTest(depth - 1, position);
        UnsetMove(position);
    }
}
