/*
 * Turns the counters, the board and the pawn sets of the engine into lines of text. Each sender
 * reads EngineState, writes through Reply, Print, LogReply or Echo, and flushes at its end,
 * because those calls leave their output buffered. Counters shown with a percentage go through
 * Share first. Where the interface and the log get different wording, Print and LogReply are
 * called as a pair.
 */
#include "engine/report.h"

#include <algorithm>
#include <cinttypes>

#include "engine/io.h"
#include "eval/evaluate.h"
#include "position/print.h"
#include "search/ttable.h"

namespace {

using Figure = std::array<char, 48>;

// "12 (3%)".
Figure Share(std::uint64_t count, std::uint64_t whole) {
    Figure text{};
    // The division rounds down: 12 of 350 is 1200 / 350 = 3. An empty whole gives 0% instead of a
    // division by zero. Two numbers of 20 digits, the signs and the NUL take 45 characters, which
    // fit into a Figure.
    std::snprintf(text.data(), text.size(), "%" PRIu64 " (%" PRIu64 "%%)", count,
                  whole == 0 ? 0 : count * 100 / whole);
    return text;
}

}  // namespace

void SendCurrentMove(const EngineState& state, Move move, int number) {
    Reply(state, "info currmovenumber %d currmove %s\n", number, Spell(move, state).data());
    Flush(state);
}

void SendInfo(const EngineState& state) {
    const SearchState& search = state.search;
    // PonderHit sets the elapsed time back to 0 but leaves the node count, so the rate needs both
    // spans: 500000 nodes in 200 + 300 ms are 1000000 per second. The minimum of 1 ms avoids a
    // division by zero.
    const double milliseconds = std::max(1.0, double(search.elapsed_time) + search.ponder_time);
    Reply(state, "info depth %d time %u nodes %" PRIu64 " nps %.0f hashfull %.0f\n", search.depth,
          search.elapsed_time, search.nodes, double(search.nodes) * 1000.0 / milliseconds,
          GetLoadFactor());
    Flush(state);
}

void SendDebugInfo(const EngineState& state) {
    const SearchStatistics& counts = state.statistics;
    const std::uint64_t nodes = state.search.nodes;
    const Figure hits = Share(counts.tt_hits, nodes);
    const double cutoff_rate =
        counts.cutoffs == 0 ? 0.0 : double(counts.cutoff_move_total) / double(counts.cutoffs);

    // The temporary Figures live until the call ends, so their data() stays valid for it. `hits`
    // has a name because the log line uses it again.
    Print("info string Transposition Table: [Hits %s | Moves %s | IID calls: %s]\n", hits.data(),
          Share(counts.tt_moves, nodes).data(), Share(counts.iid_calls, nodes).data());
    LogReply(state,
             "info string Transposition Table: [Hits %s | Moves %" PRIu64 " | IID calls: %" PRIu64
             "]\n",
             hits.data(), counts.tt_moves, counts.iid_calls);
    Reply(state, "info string Evaluation:          [Calls %" PRIu64 " | Cache hits %s]\n",
          counts.eval_calls, Share(counts.eval_cache_hits, counts.eval_calls).data());
    Reply(state, "info string Pawn evaluation:     [Calls %" PRIu64 " | Cache hits %s]\n",
          counts.pawn_eval_calls, Share(counts.pawn_cache_hits, counts.pawn_eval_calls).data());
    Reply(state, "info string Null move:           [Tries %" PRIu64 " | Cutoffs %s | Mate %s]\n",
          counts.null_tries, Share(counts.null_cutoffs, counts.null_tries).data(),
          Share(counts.null_mates, counts.null_tries).data());
    Reply(state, "info string Reductions:          [LMR %s | Futility %s | Razoring %s]\n",
          Share(counts.lmr_reductions, nodes).data(), Share(counts.futility_prunes, nodes).data(),
          Share(counts.razoring_prunes, nodes).data());
    Print("info string Quiescence Nodes: %s\n", Share(state.search.quiescence_nodes, nodes).data());
    Print("info string Cutoff rate:    [%.2f]\n", cutoff_rate);
    LogReply(state, "info string Branching Factor:    [%.2f]\n", cutoff_rate);
    Flush(state);
}

void SendBoard(const EngineState& state) {
    PrintPosition(stdout, state.position);
    // PrintPosition writes to a stream directly, past the null check that the log needs, so the
    // check is made here.
    if (state.log_file != nullptr) PrintPosition(state.log_file, state.position);
    Flush(state);
}

void SendPawnStructure(EngineState& state) {
    const auto& [white, black] = state.position.bitboards;
    Echo(state, "\nCollapsed (white): %d\n", CollapseFiles(white[PAWN]));
    Echo(state, "Collapsed (black): %d\n\n", CollapseFiles(black[PAWN]));

    // This counts as a pawn evaluation in the statistics and may fill a cache slot, which is why
    // the state is not const here.
    const PawnInfo& info = AnalysePawnStructure(state.position, state.statistics);
    const std::array files = {info.open_files, info.half_open_white, info.half_open_black};
    const std::array pawns = {info.passed_white, info.passed_black, info.backward_white,
                              info.backward_black};
    Echo(state, "Open     Half (W) Half (B)\n");
    // The diagrams go to standard output alone; the log gets just the headings.
    Print("%s\n", ToCString(files).data());
    Echo(state, "Pass.(W) Pass.(B) Bwrd.(W) Bwrd.(B)\n");
    Print("%s\n\n", ToCString(pawns).data());
    Flush(state);
}
