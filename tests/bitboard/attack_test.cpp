#include "bitboard/attack.h"

#include "position/move.h"
#include "support/fixtures.h"

TEST(Attack, StaticExchange) {
    const std::vector<std::tuple<std::string, std::string, int>> cases = {
        {"4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", 310},
        {"4k3/8/2p5/3p4/8/2N5/8/4K3 w - - 0 1", "c3d5", -210},
        {"k3r3/4r3/8/8/8/8/4R3/K3R3 w - - 0 1", "e2e7", 520},  // the second rook joins in
        {"k3r3/4r3/8/8/3RR3/8/8/K7 w - - 0 1", "e4e7", 0},     // one beside it does not
        {"4k3/5p2/8/7Q/8/8/8/4K3 w - - 0 1", "h5f7", -850},    // the king recaptures
        {"4k3/5p2/8/7Q/2B5/8/8/4K3 w - - 0 1", "h5f7", 100},   // unless the square is defended
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 0},      // the pawn is not counted
        {"4k3/8/2p5/8/8/2N5/8/4K3 w - - 0 1", "c3d5", -310},   // a quiet move
    };
    for (const auto& [fen, move, value] : cases) {
        const Position& position = Load(fen);
        EXPECT_EQ(StaticExchangeEvaluation(CoordinatesToNumeric(move, position), position), value)
            << fen;
    }
}
