// What one search counts for the report that follows its best move.
#pragma once

#include <cstdint>

struct SearchStatistics {
    std::uint64_t cutoffs;            // beta cutoffs in a move loop
    std::uint64_t cutoff_move_total;  // sum of the numbers of the moves that cut off
    std::uint64_t tt_hits;            // probes that gave a usable value
    std::uint64_t tt_moves;           // nodes that went on without internal deepening
    std::uint64_t iid_calls;
    std::uint64_t null_tries;
    std::uint64_t null_cutoffs;
    std::uint64_t null_mates;  // reported, but never counted
    std::uint64_t futility_prunes;
    std::uint64_t razoring_prunes;
    std::uint64_t lmr_reductions;
    std::uint64_t eval_calls;
    std::uint64_t eval_cache_hits;
    std::uint64_t pawn_eval_calls;
    std::uint64_t pawn_cache_hits;
};
