#include "position/repetition.h"
#include "support/engine.h"

namespace {

bool IsOver(const Position& position) {
    InitRepetitionTable(position);
    return LegalMoves(position).empty() || position.halfmove_clock >= 100 ||
           OpenNode(position.hash_key) >= 3 || position.material == PerColour<int>{};
}

// Lets the program play both sides to the end, and checks every move that it prints.
const Position& PlayGame(const std::string& fen, const std::string& option) {
    const Process engine = StartEngine();
    Send(engine, "setoption name " + option);
    Position& position = Load(fen);
    std::string game = "position fen " + fen + " moves";
    while (!IsOver(position) && !testing::Test::HasFailure()) {
        Send(engine, game + "\ngo wtime -100 btime -100");
        const std::string move = CheckSearchOutput(ReadUntil(engine, END_OF_SEARCH), position);
        EXPECT_TRUE(Play(position, {move})) << game;
        game += ' ' + move;
    }
    const Outcome outcome = Finish(engine);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    return position;
}

TEST(Games, FromTheStartWithASmallTable) { PlayGame(START_FEN, "Hash value 1"); }

TEST(Games, WithThreeLines) { PlayGame(START_FEN, "MultiPV value 3"); }

TEST(Games, WithShuffledBackRanks) {
    PlayGame("nrkrbbqn/pppppppp/8/8/8/8/PPPPPPPP/NRKRBBQN w BDbd - 0 1",
             "FEN_Export value Shredder");
}

// Mate scores left in the table by earlier moves must lead to the mate, not in circles.
TEST(Games, ARookMates) {
    const Position& end = PlayGame("8/8/8/4k3/8/8/8/R3K3 w - - 0 1", "MultiPV value 1");
    EXPECT_TRUE(end.in_check && LegalMoves(end).empty());
}

}  // namespace
