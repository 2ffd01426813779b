#include "engine/driver.h"

#include <algorithm>

#include "engine/io.h"
#include "engine/poll.h"
#include "engine/report.h"
#include "eval/score.h"
#include "position/position.h"
#include "position/repetition.h"
#include "search/ordering.h"
#include "search/pvar.h"
#include "search/search.h"
#include "search/ttable.h"

namespace {

constexpr int MAX_ITERATION = 98;
constexpr int MOVES_TO_PLAN_FOR = 40;

struct Answer {
    Move best = MOVE_NULL;
    Move ponder = MOVE_NULL;
};

void PrepareSearch(EngineState& state) {
    InitSearchTree(state.search, state.statistics);
    InitRepetitionTable(state.position);
    ClearMultiPVar(state);
    NewSearchSequence();
    state.search.root_material = state.position.material;
    state.search.time_limit = TimeForMove(state.limits, state.position.side_to_move);
}

// Lists and orders the root moves afresh, and returns how many there are.
int ListRootMoves(EngineState& state) {
    PlyInfo& root = state.search.plies[0];
    InitGenerator(root.generator, state.search.move_stack.data(), state.position);
    GenerateMoves(root.generator);
    SortMoves(root);
    return int(Entries(root.generator).size());
}

// Searches the root move just made and gives it a line if it earns one. While this iteration has
// a line to spare, any move does; after that, it has to beat the last, first in a null window.
void SearchRootMove(Move move, int depth, EngineState& state) {
    const VariationLine& last = state.lines[state.search.line_count - 1];
    const bool must_beat_last = last.depth == depth;
    const int alpha = last.score;
    if (must_beat_last) {
        if (-Search(-alpha - 1, -alpha, 1, depth - 1, state) <= alpha || state.stop) return;
    }
    const int value = -Search(-MATE_VALUE, MATE_VALUE, 1, depth - 1, state);
    if (state.stop || (must_beat_last && value <= alpha)) return;
    UpdatePrincipalVariation(move, 0, state.search);
    UpdateMultiPVar(depth, value, state.search.plies[0].pv, state);
}

void SearchRootMoves(EngineState& state) {
    SearchState& search = state.search;
    for (int number = 1; !state.stop; ++number) {
        const Move move = NextMove(search.plies[0].generator).move;
        if (move == MOVE_NULL) break;
        SendCurrentMove(state, move, number);
        search.current_move[0] = move;
        ++search.nodes;
        SetMove(state.position, move);
        SearchRootMove(move, search.depth, state);
        UnsetMove(state.position);
    }
}

// The answer of the last iteration that was completed, if any.
Answer Deepen(EngineState& state) {
    SearchState& search = state.search;
    Answer answer;
    for (int depth = 1; depth <= MAX_ITERATION; ++depth) {
        const int move_count = ListRootMoves(state);
        if (move_count == 0) break;

        // The count holds for the whole iteration, even if MultiPV is raised meanwhile: a line
        // added half-way would miss the moves that have already been turned down.
        search.line_count = std::min(state.options.multi_pv, move_count);
        search.depth = depth;
        SearchRootMoves(state);
        UpdateElapsedTime(search);
        if (state.stop) break;

        answer = {state.lines[0].moves[0], state.lines[0].moves[1]};
        search.plies[0].hash_moves[0] = answer.best;
        SendPrincipalVariation(state);
    }
    return answer;
}

// Short of a completed iteration: the best move searched so far, or else the one begun on.
// Without a legal move none was begun on, which gives MOVE_NULL.
Move FallbackMove(const EngineState& state) {
    const VariationLine& line = state.lines[0];
    return line.depth > 0 ? line.moves[0] : state.search.current_move[0];
}

void SendAnswer(Answer answer, const EngineState& state) {
    if (answer.best == MOVE_NULL) {
        Reply(state, "info string ERROR: no best move\n");
        answer.best = FallbackMove(state);
    }
    SendBestMove(answer.best, answer.ponder, state);
    SendDebugInfo(state);
}

}  // namespace

std::uint32_t TimeForMove(const SearchLimits& limits, Colour side) {
    const int clock = side == WHITE ? limits.wtime : limits.btime;
    const int increment = side == WHITE ? limits.winc : limits.binc;
    return std::max(0, clock / MOVES_TO_PLAN_FOR + increment / 2);
}

void StartSearch(EngineState& state) {
    state.searching = true;
    PrepareSearch(state);
    const Answer answer = Deepen(state);

    // Even with nothing left to search, the protocol forbids an answer before it is asked for.
    while (!state.stop && (state.ponder || state.infinite)) ServeInputLine(state);
    state.stop = true;

    // Only "ucinewgame" ends a search that is still pondering, and it wants no move.
    if (!state.ponder) SendAnswer(answer, state);
    if (state.debug) SendDebugInfo(state);
    state.searching = false;
}
