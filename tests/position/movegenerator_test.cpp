#include "position/movegenerator.h"

#include "support/fixtures.h"

namespace {

// Perft proves which moves there are. The search also depends on their order.
TEST(MoveGenerator, Order) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"n1n4k/1P6/8/8/8/8/7P/4K2R w K - 0 1",
         "b7a8q b7a8r b7a8b b7a8n b7c8q b7c8r b7c8b b7c8n h2h3 h2h4 b7b8q b7b8r b7b8b b7b8n "
         "h1f1 h1g1 e1h1 e1d1 e1f1 e1d2 e1e2 e1f2"},
        // In check: king captures, captures of the checker, blocks, quiet king moves.
        {"1q5k/8/N7/8/8/7p/5PPK/8 w - - 0 1", "h2h3 a6b8 g2g3 f2f4 a6c7 h2g1 h2h1"},
        {"r6K/2P5/8/8/8/8/8/k7 w - - 0 1", "c7c8q c7c8r c7c8b c7c8n h8g7 h8h7"},
        // Castling would take the rook out from between the king and the enemy rook.
        {"4k3/8/8/8/8/8/8/rRK5 w B - 0 1", "b1a1 c1d1 c1b2 c1c2 c1d2"},
    };
    for (const auto& [fen, expected] : cases) {
        const Position& position = Load(fen);
        Strings names;
        for (const Move move : LegalMoves(position)) names.push_back(Name(move, position));
        EXPECT_EQ(names, Words(expected)) << fen;
    }
}

TEST(MoveGenerator, NextMoveGoesByScoreThenByOrder) {
    std::array<MoveListEntry, 4> storage = {{{11, 5}, {12, 7}, {13, -32766}, {14, 7}}};
    MoveGenerator generator = {storage.begin(), storage.end(), 0, nullptr};
    for (const Move expected : {12, 14, 11, 13, 0, 0})
        EXPECT_EQ(NextMove(generator).move, expected);
}

// The search below a null move writes its lists where the node's own is yet to be generated.
TEST(MoveGenerator, AnEmptyListHandsOutNoLeftovers) {
    MoveStorage storage{};
    MoveGenerator generator;
    InitGenerator(generator, storage.data(), Load("7k/5Q2/8/8/8/8/8/K7 b - - 0 1"));
    storage[0] = {MakeMove(A1, A2, KING), 1};
    GenerateMoves(generator);
    EXPECT_EQ(NextMove(generator).move, MOVE_NULL);
}

}  // namespace
