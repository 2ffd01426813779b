/*
 * Checks that the state which SetMove updates step by step equals the state built afresh from a
 * FEN, and that UnsetMove restores the old one exactly. Random games drive this through many
 * positions, with Fields choosing what is compared. Fixed cases then cover move counters, lost
 * rights, castling where king and rook overlap, and the printed board.
 */
#include "position/position.h"

#include <random>

#include "bitboard/attack.h"
#include "position/fen.h"
#include "position/move.h"
#include "support/fixtures.h"

namespace {

// Castling squares are left out: moves do not change them, but a FEN forgets those of lost rights.
auto Fields(const BoardState& p) {
    // Whatever is added here must be recoverable from a FEN, because ExpectSameAsFromScratch
    // compares these fields across two separately built positions.
    return std::tuple(p.bitboards, p.occupied, p.hash_key, p.pawn_key, p.board, p.king_square,
                      p.in_check, p.material, p.posq, p.side_to_move, p.ep_square, p.castling_info,
                      p.halfmove_clock, p.movenumber);
}

void ExpectSameAsFromScratch(const Position& position) {
    static Position scratch;
    const FenText fen = GetFenString(position);
    ASSERT_TRUE(SetPosition(scratch, fen.data())) << fen.data();
    ASSERT_EQ(Fields(position), Fields(scratch)) << fen.data();
}

void ExpectEveryMoveToReadBackAndUndo(Position& position, const std::vector<Move>& moves) {
    const auto before = Fields(position);
    for (const Move move : moves) {
        for (const CastlingNotation notation : {NOTATION_SHREDDER, NOTATION_LETTERS}) {
            ASSERT_EQ(CoordinatesToNumeric(Name(move, position, notation), position), move);
        }
        SetMove(position, move);
        ASSERT_FALSE(IsKingAttacked(Opponent(position.side_to_move), position));
        // The key kept up to date by SetMove has to match one calculated from the whole board.
        ASSERT_EQ(position.hash_key, CalculatePositionKey(position));
        UnsetMove(position);
        ASSERT_EQ(Fields(position), before);
    }
}

void PlayRandomGame(Position& position, std::mt19937& random) {
    const auto start = Fields(position);
    for (auto moves = LegalMoves(position); !moves.empty() && position.halfmove_count < 150;
         moves = LegalMoves(position)) {
        // A failed ASSERT only leaves the function it stands in, so this wrapper is needed to stop
        // the game as well.
        ASSERT_NO_FATAL_FAILURE(ExpectEveryMoveToReadBackAndUndo(position, moves));
        // About one turn in twenty is passed with a null move, but not in check, where passing
        // would leave the king to be taken.
        const bool passes = !position.in_check && random() % 20 == 0;
        SetMove(position, passes ? MOVE_NULL : moves[random() % moves.size()]);
        ASSERT_NO_FATAL_FAILURE(ExpectSameAsFromScratch(position));
    }
    while (position.halfmove_count > 0) UnsetMove(position);
    ASSERT_EQ(Fields(position), start);
}

TEST(Position, StaysConsistentThroughRandomGames) {
    // The fixed seed makes a failing game repeatable. One generator serves all games, so the four
    // from each line differ.
    std::mt19937 random(1);
    for (const std::string& line : Lines(ReadText(DATA_FOLDER "/perft.epd"))) {
        for (int game = 0; game < 4; ++game) {
            ASSERT_NO_FATAL_FAILURE(PlayRandomGame(Load(line), random)) << line;
        }
    }
}

TEST(Position, CountersRightsAndOverlappingCastling) {
    // The e2e4 case ends without an en passant square, since no black pawn could capture there.
    // a1a8 costs both sides a right: one rook leaves, the other is taken. In the last case the d1
    // rook and the g8 king already stand on their castled squares and must not be wiped off.
    const std::vector<std::array<std::string, 3>> cases = {
        {START_FEN, "g1f3 g8f6 e2e4",
         "rnbqkb1r/pppppppp/5n2/8/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 0 2"},
        {CASTLING_FEN, "a1a8", "R3k2r/8/8/8/8/8/8/4K2R b Kk - 0 1"},
        {"k7/8/8/8/8/8/8/5KR1 w G - 0 1", "O-O", "k7/8/8/8/8/8/8/5RK1 b - - 1 1"},
        {"6kr/8/8/8/8/8/8/3RK3 w Dh - 0 1", "O-O-O O-O", "5rk1/8/8/8/8/8/8/2KR4 w - - 2 2"},
    };
    for (const auto& [fen, moves, after] : cases) {
        Position& position = Load(fen);
        ASSERT_TRUE(Play(position, Words(moves)));
        EXPECT_EQ(GetFenString(position).data(), after);
        ExpectSameAsFromScratch(position);
    }
}

TEST(Position, StartingPositionAndItsPicture) {
    Position& position = Load(CASTLING_FEN);
    // Starting from another loaded position shows that nothing of it is left behind.
    SetStartingPosition(position);
    EXPECT_EQ(Picture(position),
              "\n   FEN: " + START_FEN +
                  "\n\n"
                  "     *------------------------*\n"
                  "   8 |[r][n][b][q][k][b][n][r]|  Move #1 (white)\n"
                  "   7 |[p][p][p][p][p][p][p][p]|\n"
                  "   6 |   :::   :::   :::   :::|  En passant: -\n"
                  "   5 |:::   :::   :::   :::   |  Castling  : e1h1 e1a1 e8h8 e8a8 \n"
                  "   4 |   :::   :::   :::   :::|  HM Clock  : 0\n"
                  "   3 |:::   :::   :::   :::   |  Kings     : e1 e8\n"
                  "   2 |<P><P><P><P><P><P><P><P>|  Material  : 4040 : 4040\n"
                  "   1 |<R><N><B><Q><K><B><N><R>|  PoSq      : 120 : 120\n"
                  "     *------------------------*\n"
                  "       a  b  c  d  e  f  g  h \n");
}

}  // namespace
