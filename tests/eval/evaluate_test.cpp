#include "eval/evaluate.h"

#include "eval/evalcache.h"
#include "support/fixtures.h"

namespace {

TEST(Evaluate, Terms) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w",
         2},  // only Black's queen counts between the rooks
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b", -2},
        {"k7/8/8/8/8/8/8/1Q2K3 w", 1046},  // bare kings
        {"1r2k3/8/8/8/4K3/8/8/8 w", -520},
        {"8/8/8/8/8/8/1B1BK3/7k w", 726},
        {"8/8/8/8/8/3B4/3NK3/7k w", 761},         // the right corner
        {"8/8/8/8/8/3B4/3NK3/k7 w", 649},         // the wrong one
        {"4k3/3nb3/8/8/2K5/8/8/8 w", -709},       // an odd square of the dark table
        {"k7/8/8/8/8/8/8/2NNK3 w", 0},            // too little to mate
        {"k7/8/8/8/8/8/8/1BBBK3 w", 0},           // three bishops are no pair
        {"4k3/3n4/3P4/3R4/p7/r7/8/4K3 w", -298},  // passed pawns, blockers, rook chains
        {"4k3/8/r7/p7/8/3P4/8/3RK3 w", -15},
        {"4k3/8/3R4/3p4/2p1n3/2P1P3/3r4/3N2K1 w", -18},  // backward pawns
        {"4k3/3p4/3R4/2p5/2P1r3/4P3/5P2/6K1 w", 138},
        {"2b1k3/p7/8/8/8/8/P7/3RK3 w", 316},  // the exchange, for White only
        {"3rk3/p7/8/8/8/8/P7/2B1K3 w", -216},
        {"1nb1k3/p7/8/8/8/8/P7/3RK3 w", -143},  // a rook for two minor pieces
        {"3rk3/p7/8/8/8/8/P7/1NB1K3 w", 143},
        {"2rq2k1/5ppp/8/8/8/8/7P/2RQ2K1 w", -239},  // king safety
        {"K7/8/8/2RQ4/8/5rq1/P6p/6k1 w", -50},      // kings on the far rank
        {"4k3/pp6/8/8/8/8/P7/RR1K1R2 w", 1510},     // three rooks
    };
    SearchStatistics statistics{};
    for (const auto& [fen, score] : cases) {
        EXPECT_EQ(Evaluate(Load(fen + " - - 0 1"), statistics), score) << fen;
    }
}

TEST(Evaluate, CachesAndCounts) {
    InitEvaluationCache();
    InitPawnHashtable();
    EXPECT_EQ(QueryCachedEvaluation(0), VALUE_NONE);

    SearchStatistics statistics{};
    Position& position = Load(START_FEN);
    for (const char* move : {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3"}) {
        ASSERT_TRUE(Play(position, {move}));
        Evaluate(position, statistics);
    }
    EXPECT_EQ(statistics.eval_calls, 5U);
    EXPECT_EQ(statistics.eval_cache_hits, 1U);
    EXPECT_EQ(statistics.pawn_eval_calls, 4U);
    EXPECT_EQ(statistics.pawn_cache_hits, 3U);
}

}  // namespace
