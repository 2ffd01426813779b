/*
 * Checks FEN reading and writing against each other. Text in normal form has to survive the round
 * trip through Load and GetFenString, loose text has to come back in normal form, and refused text
 * must leave the earlier position and its history alone.
 */
#include "position/fen.h"

#include "support/fixtures.h"

namespace {

TEST(Fen, CanonicalTextIsWrittenBackAsItIs) {
    for (const std::string& fen : Strings{
             START_FEN,
             "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 12 105",  // no capturer
             "1r2k1r1/8/8/8/8/8/8/R4KR1 w AGbg - 0 1",
             "7k/8/8/r1PpP2K/8/8/8/8 w - d6 0 2",   // the other capturer shields the king
             "3r3k/8/8/3pP3/8/8/8/3K4 w - d6 0 2",  // the capturer takes over the file
         }) {
        EXPECT_EQ(GetFenString(Load(fen)).data(), fen);
    }
}

TEST(Fen, IsLenientAndDropsWhatCannotBe) {
    // In the first case "k6" covers only seven squares, five ranks are missing, and the capital W
    // is read as Black. In the second, F follows K and replaces the h1 rook's right, and the
    // rights are all written as file letters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"k6/9x0/K W  x  \n", "k7/8/K7/8/8/8/8/8 b - - 0 0"},
        {"r3k2r/8/8/8/8/8/8/R3KR1R w qKFkQ - 0 1", "r3k2r/8/8/8/8/8/8/R3KR1R w AFah - 0 1"},
        // Rights without a rook on that wing, on that file, or with the king off its rank.
        {"r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1", "r3k3/8/8/8/8/8/8/4K2R w Kq - 0 1"},
        {"4k3/8/8/8/8/8/8/R3K2R w AEG - 0 1", "4k3/8/8/8/8/8/8/R3K2R w A - 0 1"},
        {"4k3/8/8/8/8/8/4K3/R6R w KQA - 0 1", "4k3/8/8/8/8/8/4K3/R6R w - - 0 1"},
        // En passant: wrong rank, occupied, no pawn, opening a rank, opening a diagonal.
        {"4k3/8/8/8/8/3pP3/8/4K3 w - d4 0 1", "4k3/8/8/8/8/3pP3/8/4K3 w - - 0 1"},
        {"4k3/8/3b4/3pP3/8/8/8/4K3 w - d6 0 1", "4k3/8/3b4/3pP3/8/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/3nP3/8/8/8/4K3 w - d6 0 1", "4k3/8/8/3nP3/8/8/8/4K3 w - - 0 1"},
        {"7k/8/8/r2pP2K/8/8/8/8 w - d6 0 2", "7k/8/8/r2pP2K/8/8/8/8 w - - 0 2"},
        {"b6k/8/8/2PpP3/8/8/8/7K w - d6 0 2", "b6k/8/8/2PpP3/8/8/8/7K w - - 0 2"},
    };
    for (const auto& [given, kept] : cases) EXPECT_EQ(GetFenString(Load(given)).data(), kept);
}

TEST(Fen, RefusalLeavesThePositionUntouched) {
    // The last two would let White, who is to move, take the black king.
    Strings refused = {
        "4k4/8/8/8/8/8/8/4K3 w - - 0 1",
        "4k3n/8/8/8/8/8/8/4K3 w - - 0 1",
        "4k3/8/8/8/8/8/8/4K3/8 w - - 0 1",
        "4k3/8/8/8/8/8/8/4K3 w - e9 0 1",
        "4k3/8/8/8/8/8/8/4K3 w - i6 0 1",
        "4k3/8/8/8/8/8/8/4K3 w - - x 1",
        "4k3/8/8/8/8/8/8/4K3 w - - -1 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1x",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 2147483647",
        "4k3/8/8/8/8/8/8/4K3 w - - 99999999999999999999 1",
        "8/8/8/8/8/8/8/4K3 w - - 0 1",
        "4k3/8/8/8/8/8/8/K3K3 w - - 0 1",
        "4k3/8/8/8/8/NNNNNNNN/NNNNNNNN/4K3 w - - 0 1",
        "P3k3/8/8/8/8/8/8/4K3 w - - 0 1",
        "4k3/8/8/8/8/8/8/p3K3 w - - 0 1",
        "4k3/8/8/8/8/8/8/K3R3 w - - 0 1",
        "8/8/8/8/8/8/8/3kK3 w - - 0 1",
    };
    // Every shorter piece of a good FEN, from the empty text up, has to be refused as well.
    const std::string whole = "4k3/8/8/3pP3/8/8/8/4K2R w K d6 0 1";
    for (std::size_t size = 0; size < whole.size(); ++size)
        refused.push_back(whole.substr(0, size));

    // A move is played first so that there is a history to lose. The picture does not show it,
    // hence the two separate checks at the end.
    Position& position = Load(START_FEN);
    ASSERT_TRUE(Play(position, {"e2e4"}));
    const std::string before = Picture(position);
    for (const std::string& fen : refused) {
        EXPECT_FALSE(SetPosition(position, fen)) << fen;
        EXPECT_EQ(Picture(position), before) << fen;
    }
    EXPECT_EQ(position.halfmove_count, 1);
    EXPECT_EQ(Name(position.history[0].move, position), "e2e4");
}

// The result is the number of characters used, so a caller can go on with the moves that follow
// the FEN.
TEST(Fen, StopsAfterTheMoveNumber) {
    EXPECT_EQ(SetPosition(Load(START_FEN), START_FEN + " moves e2e4"), START_FEN.size());
}

}  // namespace
