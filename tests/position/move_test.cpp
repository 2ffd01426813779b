/*
 * Checks how moves are turned into text and how text is turned back into moves, with castling as
 * the main special case.
 */
#include "position/move.h"

#include "support/fixtures.h"

namespace {

TEST(MoveText, CastlingInEveryNotation) {
    // The kings stand on b1 and f8, yet the standard and XFEN forms name e1 and e8. Shredder text
    // moves the king onto its own rook.
    const Position& position = Load("1r3kr1/8/8/8/8/8/8/RK5R w AHbg - 0 1");
    const auto spell_all = [&](CastlingNotation notation) {
        std::string text;
        for (const Move move : {1, 2, 4, 8}) text += MoveToString(move, position, notation).data();
        return text;
    };
    EXPECT_EQ(spell_all(NOTATION_STANDARD), "e1g1 e1c1 e8g8 e8c8 ");
    EXPECT_EQ(spell_all(NOTATION_XFEN), "e1g1 e1c1 e8g8 e8c8 ");
    EXPECT_EQ(spell_all(NOTATION_SHREDDER), "b1h1 b1a1 f8g8 f8b8 ");
    EXPECT_EQ(spell_all(NOTATION_LETTERS), "O-OO-O-OO-OO-O-O");
}

// Reading does not prove legality: e8c8 gives queenside castling although that right is missing,
// while e8a8, the rook form, gives no move.
TEST(MoveText, Reading) {
    const Position& position = Load("r3k2r/8/8/8/8/8/p7/4K3 b k - 0 1");
    const std::vector<std::pair<std::string, Move>> cases = {
        {"O-O 0-0 e8g8 e8h8 e8g8x", CASTLE_BLACK_KINGSIDE},
        {"O-O-O 0-0-0 e8c8", CASTLE_BLACK_QUEENSIDE},
        {"a2a1n a2a1nq", WithPromotion(MakeMove(A2, A1, PAWN), KNIGHT)},
        {"o-o e8 e8a8 e1e2 d4d5 a2a1Q a2a1k a2a0 a8i8 a9a7 \xff\xff\xff\xff", MOVE_NONE},
    };
    for (const auto& [texts, move] : cases) {
        for (const std::string& text : Words(texts)) {
            EXPECT_EQ(CoordinatesToNumeric(text, position), move) << text;
        }
    }
}

}  // namespace
