/*
 * Checks the scores that decide the order in which moves are searched, and how killer moves are
 * stored. Score generates and sorts the moves of one position with the given pair of functions and
 * maps each move's text to its score.
 */
#include "search/ordering.h"

#include <map>

#include "position/move.h"
#include "support/fixtures.h"

namespace {

using testing::IsSupersetOf;
using Scores = std::map<std::string, int>;

const std::string FEN = "r3k3/1P5P/8/3pP3/1b6/3N1p2/5n2/1Q3K1R w H d6 0 1";

// The node's hash moves and killers must be set before the call. Its generator is left pointing
// into the local storage, so it cannot be used afterwards.
Scores Score(PlyInfo& node, const Position& position, void (*generate)(MoveGenerator&),
             void (*sort)(PlyInfo&)) {
    MoveStorage storage{};
    InitGenerator(node.generator, storage.data(), position);
    generate(node.generator);
    sort(node);
    Scores scores;
    for (const auto& [move, score] : Entries(node.generator)) {
        if (move != MOVE_NULL) scores[Name(move, position)] = score;
    }
    return scores;
}

// b1c1 is both hash move and mate killer and keeps the higher score. d3b4 is a killer too, but as
// a capture it stays at 5.
TEST(Ordering, FullWidthScores) {
    const Position& position = Load(FEN);
    const auto move = [&](const char* text) { return CoordinatesToNumeric(text, position); };
    PlyInfo node{};
    node.hash_moves = {move("b1c1"), move("b1d1")};
    node.mate_killers = {move("b1c1"), move("b1c2")};
    node.killers = {move("d3b4"), move("b1b2")};
    EXPECT_THAT(Score(node, position, GenerateMoves, SortMoves),
                IsSupersetOf(Scores{{"b1c1", INT_MAX},
                                    {"b1d1", INT_MAX - 1},
                                    {"b1c2", INT_MAX - 2},
                                    {"b7a8q", 32767},
                                    {"b1b4", 315},
                                    {"f1f2", 310},
                                    {"b1b2", 50},
                                    {"f1h1", 30},
                                    {"d3b4", 5},
                                    {"e5d6", -4},
                                    {"b7a8n", -32766}}));
}

// The scores fit victim less attacker where that is a gain, 315 - 310 = 5 for d3b4, and otherwise
// the exchange, 310 for d3f2. b7b8q is absent because the a8 rook would take it.
TEST(Ordering, QuiescenceKeepsOnlyWhatLosesNothing) {
    PlyInfo node{};
    EXPECT_EQ(Score(node, Load(FEN), GenerateQuiescenceMoves, SortQuiescenceMoves),
              (Scores{{"b7a8q", 420},
                      {"b7a8r", 420},
                      {"b7a8b", 420},
                      {"b7a8n", 420},
                      {"b1b4", 315},
                      {"f1f2", 310},
                      {"d3f2", 310},
                      {"d3b4", 5},
                      {"h7h8q", 5},
                      {"e5d6", 1}}));
}

TEST(Ordering, KillerSlots) {
    PlyInfo node{};
    for (const Move move : {11, 12, 12, 13}) RecordKiller(move, 99, false, node);
    RecordKiller(14, 100, false, node);
    RecordKiller(15, 100, true, node);
    // The newest killer comes first, and 11 has been pushed out.
    EXPECT_EQ(node.killers, (MovePair{13, 12}));
    EXPECT_EQ(node.mate_killers, (MovePair{15, 0}));
}

}  // namespace
