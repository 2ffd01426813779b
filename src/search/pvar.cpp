/*
 * Passes the best moves up from child to parent, keeps the root's lines sorted and prints them as
 * UCI text. During the search a ply's row is rebuilt from the row below it. A root line is written
 * over the worst slot in use and sorted in, and the output reads the slots from the front.
 */
#include "search/pvar.h"

#include <algorithm>
#include <cinttypes>

#include "engine/io.h"
#include "eval/score.h"

namespace {

// Depth decides first: depth 8 with score -50 ranks above depth 7 with score 120. Equal lines are
// not better either way, which stops the sort's inner loop.
bool IsBetter(const VariationLine& a, const VariationLine& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.score > b.score;
}

void SwapLine(VariationLine& a, VariationLine& b) { std::swap(a, b); }

// An insertion sort: equal lines must keep their order.
void SortMultiPVar(EngineState& state) {
    auto& lines = state.lines;
    for (int next = 1; next < state.search.line_count; ++next) {
        for (int i = next; i > 0 && IsBetter(lines[i], lines[i - 1]); --i) {
            SwapLine(lines[i], lines[i - 1]);
        }
    }
}

void SendLine(const VariationLine& line, int number, const EngineState& state) {
    const bool is_mate = IsMateScore(line.score);
    Text text;
    Append(text, "info score %s %d depth %d nodes %" PRIu64 " time %u ", is_mate ? "mate" : "cp",
           is_mate ? MovesToMate(line.score) : line.score, line.depth, state.search.nodes,
           state.search.elapsed_time);
    if (state.options.multi_pv > 1) Append(text, "multipv %d ", number);
    Append(text, "pv ");
    for (const Move move : line.moves) {
        if (move == MOVE_NULL) break;
        Append(text, "%s ", Spell(move, state).data());
    }

    Print("%s\n", text.chars.data());
    // The log also gets the raw score, since the text shows only the number of moves to mate.
    if (is_mate) {
        LogReply(state, "[score = %d] %s\n", line.score, text.chars.data());
    } else {
        LogReply(state, "%s\n", text.chars.data());
    }
}

}  // namespace

void UpdatePrincipalVariation(Move move, int ply, SearchState& search) {
    MoveLine& row = search.plies[ply].pv;
    row[ply] = move;
    for (int i = ply + 1; i < MAX_PLY; ++i) {
        // If the row below ply 3 has moves at 4 and 5 and MOVE_NULL at 6, all three are copied.
        // The copied end mark hides the rest of an older, longer line.
        row[i] = search.plies[ply + 1].pv[i];
        if (row[i] == MOVE_NULL) break;
    }
}

void ClearMultiPVar(EngineState& state) { state.lines.fill({-MATE_VALUE, 0, {}}); }

void UpdateMultiPVar(int depth, int score, const MoveLine& pv, EngineState& state) {
    // Of several equally bad lines, the first gives way.
    int worst = state.search.line_count - 1;
    while (worst > 0 && !IsBetter(state.lines[worst - 1], state.lines[worst])) --worst;
    // With scores 30, 20, 20 at one depth, `worst` goes from 2 to 1 and stops there. line_count
    // must be at least 1, or the index would be -1.
    state.lines[worst] = {score, depth, pv};
    SortMultiPVar(state);
}

void SendPrincipalVariation(const EngineState& state) {
    const int count = std::min(state.search.line_count, state.options.multi_pv);
    for (int i = 0; i < count; ++i) SendLine(state.lines[i], i + 1, state);
    Flush(state);
}

void SendBestMove(Move best, Move ponder, const EngineState& state) {
    if (best == MOVE_NULL) {
        Reply(state, "bestmove 0000\n");
    } else if (ponder == MOVE_NULL) {
        Reply(state, "bestmove %s\n", Spell(best, state).data());
    } else {
        Reply(state, "bestmove %s ponder %s\n", Spell(best, state).data(),
              Spell(ponder, state).data());
    }
    Flush(state);
}
