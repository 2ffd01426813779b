// The working state of a search and the lines that it finds.
#pragma once

#include "position/movegenerator.h"

using MovePair = std::array<Move, 2>;

// Ends at the first MOVE_NULL.
using MoveLine = std::array<Move, MAX_PLY>;

// Shared by all nodes at one distance from the root.
struct PlyInfo {
    bool null_move_made;  // the null move is being searched
    bool allow_pruning;   // the last real move made here gave no check and was no recapture
    MoveLine pv;          // the best line from this node on, starting at index `ply`
    MovePair killers;
    MovePair mate_killers;
    MovePair hash_moves;
    MoveGenerator generator;
};

// Each ply's list follows its parent's, and none is longer than MAX_MOVES.
constexpr int MOVE_STACK_SIZE = MAX_PLY * MAX_MOVES;

struct SearchState {
    // Milliseconds. "ponderhit" restarts the clock and keeps the time so far in ponder_time.
    std::uint32_t time_limit;
    std::uint32_t start_time;
    std::uint32_t ponder_time;
    std::uint32_t elapsed_time;

    int depth;              // of the current iteration
    int line_count;         // lines that the current iteration is to find
    int null_move_nesting;  // null moves on the current path
    std::uint64_t nodes;    // moves made, null moves aside
    std::uint64_t quiescence_nodes;
    PerColour<int> root_material;
    std::array<MoveListEntry, MOVE_STACK_SIZE> move_stack;
    MoveLine current_move;
    std::array<PlyInfo, MAX_PLY> plies;
};

constexpr int MAX_MULTIPV = 10;

struct VariationLine {
    int score;
    int depth;  // the iteration that found it; 0 when empty
    MoveLine moves;
};
