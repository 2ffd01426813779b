#include "search/search.h"

#include "eval/evaluate.h"
#include "eval/score.h"
#include "search/ttable.h"
#include "support/engine.h"

namespace {

// The next score line, in the form of the file of signatures.
std::string ReadSignature(const Process& engine) {
    const ScoreLine line = ParseScoreLine(ReadUntil(engine, "info score").back());
    std::string row = std::to_string(line.depth) + " | " + line.score + " | " + line.nodes + " |";
    for (const std::string& move : line.moves) row += ' ' + move;
    return row;
}

// Any change to what the search does shows up here; a change of speed alone does not.
TEST(Search, MatchesItsSignatures) {
    const Strings rows = Lines(ReadText(DATA_FOLDER "/search-signatures.txt"));
    ASSERT_THAT(Select(rows, "position"), testing::Not(testing::IsEmpty()));
    for (auto row = rows.begin(); row != rows.end();) {
        const std::string& command = *row++;
        if (!command.starts_with("position")) continue;
        const Process engine = StartEngine();
        Send(engine, "setoption name FEN_Export value Standard\n" + command + "\ngo infinite");
        for (; row != rows.end() && !row->empty(); ++row) {
            EXPECT_EQ(ReadSignature(engine), *row) << command;
        }
        EXPECT_EQ(Finish(engine).status, 0);
    }
}

// The position, as it would be met at `ply` in a search without a table.
EngineState& StateAt(const std::string& fen, int ply) {
    static EngineState state;
    state.position = Load(fen);
    DeleteTranspositionTable();
    InitSearchTree(state.search, state.statistics);
    state.search.nodes = 1;
    state.search.plies[ply - 1].generator.last = state.search.move_stack.data();
    return state;
}

TEST(Search, FindsAMateWithoutATable) {
    EngineState& state = StateAt("k7/8/2K5/8/8/8/8/7R w - - 0 1", 1);
    EXPECT_EQ(Search(-MATE_VALUE, MATE_VALUE, 1, 5, state), -MatedAt(4));
}

TEST(Search, QuiescenceEndsAtTheLastPly) {
    EngineState& state = StateAt("k7/8/8/8/8/8/q7/R3K3 w - - 0 1", MAX_PLY - 1);
    EXPECT_EQ(QuiescenceSearch(-MATE_VALUE, MATE_VALUE, MAX_PLY - 1, state),
              Evaluate(state.position, state.statistics));
    EXPECT_EQ(state.search.nodes, 1U);
}

}  // namespace
