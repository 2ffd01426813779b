#include "search/search.h"

#include <algorithm>

#include "engine/poll.h"
#include "eval/evalcache.h"
#include "eval/evaluate.h"
#include "platform/system.h"
#include "position/position.h"
#include "position/repetition.h"
#include "search/ordering.h"
#include "search/pvar.h"
#include "search/ttable.h"

namespace {

// What a stopped search returns; nobody looks at it.
constexpr int ABANDONED = 0;

constexpr int DRAWING_OCCURRENCE = 3;

bool IsStoppedByPoll(EngineState& state) {
    if ((state.search.nodes & POLL_MASK) != 0) return false;
    if (!state.stop) Poll(state);
    return state.stop;
}

void StartMoveList(int ply, EngineState& state) {
    auto& plies = state.search.plies;
    InitGenerator(plies[ply].generator, plies[ply - 1].generator.last, state.position);
}

// A node spends longer waiting for memory than computing, so its loads are started early. The
// attribute stops the compiler from dropping a call that has no visible effect.
[[gnu::always_inline]] inline void PrefetchNode(Key key) {
    __builtin_prefetch(BucketAddress(key));
    __builtin_prefetch(&EvaluationSlot(key));
}

// Started together, the loads for all remaining moves take little longer than one.
[[gnu::always_inline]] inline void PrefetchChildren(const MoveGenerator& generator) {
    for (const MoveListEntry& entry : Entries(generator)) {
        if (entry.move != MOVE_NULL) PrefetchNode(GuessKeyAfter(*generator.position, entry.move));
    }
}

void EnterMove(Move move, int ply, EngineState& state) {
    state.search.current_move[ply] = move;
    SetMove(state.position, move);
    PrefetchNode(state.position.hash_key);
    __builtin_prefetch(&QueryPawnInfo(state.position.pawn_key));
}

int Probe(int alpha, int beta, int ply, int depth, EngineState& state) {
    const int value = QueryPositionEvaluation(state.position.hash_key, depth, ply, alpha, beta,
                                              state.search.plies[ply].hash_moves);
    if (value != VALUE_NONE) ++state.statistics.tt_hits;
    return value;
}

void Store(int value, EntryFlags flags, Move move, int ply, int depth, const EngineState& state) {
    RecordPositionEvaluation(state.position.hash_key, depth, ply, flags, value, move);
}

// The end of a node that searched all its moves; `best` is the last that raised alpha, if any.
int StoreBest(int alpha, Move best, int ply, int depth, const EngineState& state) {
    Store(alpha, best != MOVE_NULL ? BOUND_EXACT : BOUND_UPPER, best, ply, depth, state);
    return alpha;
}

int StoreMateOrStalemate(int ply, const EngineState& state) {
    const int value = state.position.in_check ? MatedAt(ply) : DRAW_VALUE;
    Store(value, BOUND_EXACT, MOVE_NULL, ply, 0, state);
    return value;
}

void CountCutoff(int moves_tried, SearchStatistics& statistics) {
    ++statistics.cutoffs;
    statistics.cutoff_move_total += moves_tried;
}

// ---------------------------------------------------------------------------------------------
// Pruning and reductions

constexpr int FUTILITY_MARGIN = 300;  // at depth 1
constexpr int RAZORING_MARGIN = 900;  // at depth 2

// So far below alpha, next to the leaves, that only a capture could help.
bool IsFutile(int alpha, int ply, int depth, EngineState& state) {
    if (depth > 2 || !state.search.plies[ply - 1].allow_pruning) return false;
    const int margin = depth == 1 ? FUTILITY_MARGIN : RAZORING_MARGIN;
    if (Evaluate(state.position, state.statistics) + margin >= alpha) return false;
    ++(depth == 1 ? state.statistics.futility_prunes : state.statistics.razoring_prunes);
    return true;
}

// The move just made is neither a check nor a recapture that restores the root's material.
bool AllowsPruning(Move move, const EngineState& state) {
    const bool recaptures =
        Captured(move) != EMPTY && state.position.material == state.search.root_material;
    return !state.position.in_check && !recaptures;
}

constexpr int NULL_MOVE_REDUCTION = 3;
constexpr int NULL_MOVE_MIN_MATERIAL = 900;  // with no more than this, zugzwang is too likely

// Whether the position is good enough even if the opponent could move twice.
bool NullMoveCutsOff(int beta, int ply, int depth, EngineState& state) {
    SearchState& search = state.search;
    const auto& [white, black] = state.position.material;
    if (depth < NULL_MOVE_REDUCTION || state.position.in_check ||
        search.plies[ply - 1].null_move_made || std::min(white, black) <= NULL_MOVE_MIN_MATERIAL) {
        return false;
    }
    ++state.statistics.null_tries;
    EnterMove(MOVE_NULL, ply, state);
    ++search.null_move_nesting;
    search.plies[ply].null_move_made = true;
    const int value = -Search(-beta, -beta + 1, ply + 1, depth - NULL_MOVE_REDUCTION, state);
    search.plies[ply].null_move_made = false;
    --search.null_move_nesting;
    UnsetMove(state.position);
    if (value < beta) return false;
    ++state.statistics.null_cutoffs;
    return true;
}

constexpr int IID_REDUCTION = 2;

// Internal iterative deepening: on the main line, a shallower search supplies the move to try
// first when the table has none.
void EnsureHashMove(int alpha, int beta, int ply, int depth, EngineState& state) {
    MovePair& hash_moves = state.search.plies[ply].hash_moves;
    if (beta - alpha > 1 && depth > IID_REDUCTION && hash_moves == MovePair{}) {
        ++state.statistics.iid_calls;
        Search(alpha, beta, ply, depth - IID_REDUCTION, state);
        GetHashMove(state.position.hash_key, hash_moves);
    } else {
        ++state.statistics.tt_moves;
    }
}

constexpr int LMR_FIRST_MOVE = 5;
constexpr int LMR_MIN_DEPTH = 4;
constexpr int LMR_REDUCTION = 1;

// The value of the move just made, the node's `number`-th. Only the first gets the whole window
// at once. A late move off the main line is searched less deep, and that result stands.
int SearchChild(int alpha, int beta, int ply, int depth, int number, EngineState& state) {
    if (number == 1) return -Search(-beta, -alpha, ply + 1, depth - 1, state);
    if (beta - alpha == 1 && number >= LMR_FIRST_MOVE && depth >= LMR_MIN_DEPTH &&
        state.search.plies[ply].allow_pruning) {
        ++state.statistics.lmr_reductions;
        return -Search(-beta, -alpha, ply + 1, depth - 1 - LMR_REDUCTION, state);
    }
    const int value = -Search(-alpha - 1, -alpha, ply + 1, depth - 1, state);
    if (state.stop || value <= alpha || value >= beta) return value;
    return -Search(-beta, -alpha, ply + 1, depth - 1, state);
}

// ---------------------------------------------------------------------------------------------
// The full-width search

int SearchMoves(int alpha, int beta, int ply, int depth, EngineState& state) {
    PlyInfo& node = state.search.plies[ply];
    GenerateMoves(node.generator);
    if (Entries(node.generator).empty()) return StoreMateOrStalemate(ply, state);
    SortMoves(node);

    Move best = MOVE_NULL;
    for (int number = 1; !state.stop; ++number) {
        // If the first move has not cut off, most likely none will.
        if (number == 2) PrefetchChildren(node.generator);
        const auto [move, order] = NextMove(node.generator);
        if (move == MOVE_NULL) return StoreBest(alpha, best, ply, depth, state);

        ++state.search.nodes;
        EnterMove(move, ply, state);
        if (depth > 1) __builtin_prefetch(RepetitionAddress(state.position.hash_key));
        node.allow_pruning = AllowsPruning(move, state);
        const int value = SearchChild(alpha, beta, ply, depth, number, state);
        UnsetMove(state.position);
        if (state.stop) break;

        if (value >= beta) {
            RecordKiller(move, order, value >= MATE_THRESHOLD, node);
            Store(beta, BOUND_LOWER, move, ply, depth, state);
            CountCutoff(number, state.statistics);
            return beta;
        }
        if (value > alpha) {
            alpha = value;
            best = move;
            if (state.search.null_move_nesting == 0) {
                UpdatePrincipalVariation(move, ply, state.search);
            }
        }
    }
    return ABANDONED;
}

int SearchInnerNode(int alpha, int beta, int ply, int depth, EngineState& state) {
    if (const int value = Probe(alpha, beta, ply, depth, state); value != VALUE_NONE) {
        if (alpha < value && value < beta) {
            // The table knows one move of the line; the row below belongs to some other node.
            PlyInfo& node = state.search.plies[ply];
            node.pv[ply] = node.hash_moves[0];
            node.pv[ply + 1] = MOVE_NULL;
        }
        return value;
    }
    EnsureHashMove(alpha, beta, ply, depth, state);
    StartMoveList(ply, state);
    if (NullMoveCutsOff(beta, ply, depth, state)) return beta;
    return SearchMoves(alpha, beta, ply, depth, state);
}

// ---------------------------------------------------------------------------------------------
// The quiescence search

// Probes ask for this depth. Only a fully searched check is stored with it; a cutoff is stored
// below it and so passes on nothing but its move.
constexpr int QUIESCENCE_DEPTH = 1;

int SearchQuiescenceMoves(int alpha, int beta, int ply, EngineState& state) {
    MoveGenerator& generator = state.search.plies[ply].generator;
    Move best = MOVE_NULL;
    for (int number = 1;; ++number) {
        const Move move = NextMove(generator).move;
        if (move == MOVE_NULL) break;

        ++state.search.nodes;
        ++state.search.quiescence_nodes;
        EnterMove(move, ply, state);
        const int value = -QuiescenceSearch(-beta, -alpha, ply + 1, state);
        UnsetMove(state.position);
        if (state.stop) return ABANDONED;

        if (value >= beta) {
            Store(value, BOUND_LOWER, move, ply, 0, state);
            CountCutoff(number, state.statistics);
            return beta;
        }
        if (value > alpha) {
            alpha = value;
            best = move;
        }
    }
    return state.position.in_check ? StoreBest(alpha, best, ply, QUIESCENCE_DEPTH, state) : alpha;
}

}  // namespace

void InitSearchTree(SearchState& search, SearchStatistics& statistics) {
    search = {};
    statistics = {};
    search.start_time = GetMilliseconds();
}

int Search(int alpha, int beta, int ply, int depth, EngineState& state) {
    assert(ply >= 1 && depth >= 0 && ply + depth < MAX_PLY);
    state.search.plies[ply].pv[ply] = MOVE_NULL;
    if (IsStoppedByPoll(state)) return ABANDONED;
    if (depth == 0 || IsFutile(alpha, ply, depth, state)) {
        return QuiescenceSearch(alpha, beta, ply, state);
    }

    const Key key = state.position.hash_key;
    const bool is_draw = OpenNode(key) >= DRAWING_OCCURRENCE;
    const int value = is_draw ? DRAW_VALUE : SearchInnerNode(alpha, beta, ply, depth, state);
    CloseNode(key);
    return value;
}

int QuiescenceSearch(int alpha, int beta, int ply, EngineState& state) {
    if (IsStoppedByPoll(state)) return ABANDONED;
    if (ply == MAX_PLY - 1) return Evaluate(state.position, state.statistics);
    if (const int value = Probe(alpha, beta, ply, QUIESCENCE_DEPTH, state); value != VALUE_NONE) {
        return value;
    }

    PlyInfo& node = state.search.plies[ply];
    if (state.position.in_check) {
        StartMoveList(ply, state);
        GenerateLegalEscapes(node.generator);
        if (Entries(node.generator).empty()) return StoreMateOrStalemate(ply, state);
        SortMoves(node);
    } else {
        const int stand_pat = Evaluate(state.position, state.statistics);
        if (stand_pat >= beta) return beta;
        alpha = std::max(alpha, stand_pat);
        StartMoveList(ply, state);
        GenerateQuiescenceMoves(node.generator);
        SortQuiescenceMoves(node);
    }
    PrefetchChildren(node.generator);
    return SearchQuiescenceMoves(alpha, beta, ply, state);
}
