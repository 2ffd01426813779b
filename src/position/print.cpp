/*
 * Writes a position as text: the FEN, then the board from rank 8 down with a note beside most
 * ranks, then the file letters. PrintPosition drives the loop, asking Glyph for each square and
 * PrintNote for the end of each row. Nothing here changes the position.
 */
#include "position/print.h"

#include "bitboard/bitboard.h"
#include "position/fen.h"
#include "position/move.h"

namespace {

// An empty square takes the colour of its shade.
constexpr PerColour<std::array<const char*, 7>> BoardGlyphs = {{
    {"   ", "<P>", "<N>", "<B>", "<R>", "<Q>", "<K>"},
    {":::", "[p]", "[n]", "[b]", "[r]", "[q]", "[k]"},
}};

// Read from the piece sets, not from `board`, so that damage to them shows in the picture.
const char* Glyph(const Position& position, Square square) {
    // The first match wins, so if two sets claim a square, the lower piece type shows, and White
    // before Black. A piece missing from `occupied` shows as an empty square.
    for (const PieceType type : PIECE_TYPES) {
        for (const Colour side : COLOURS) {
            if (Contains(position.bitboards[side][type] & position.occupied, square)) {
                return BoardGlyphs[side][type];
            }
        }
    }
    return BoardGlyphs[Contains(LIGHT_SQUARES, square) ? WHITE : BLACK][EMPTY];
}

void PrintCastlingRights(std::FILE* stream, const Position& position) {
    std::fputs("  Castling  : ", stream);
    for (const Colour side : COLOURS) {
        const CastlingSquares& start = position.castling_squares[side];
        for (const Wing wing : WINGS) {
            // Skipped because the rook of a lost right may have no square to name. With all rights
            // in the usual setup the line reads e1h1 e1a1 e8h8 e8a8.
            if (!HasCastlingRight(position, side, wing)) continue;
            std::fprintf(stream, "%s%s ", SquareName(start.king),
                         SquareName(CastlingRook(start, wing)));
        }
    }
}

// Takes the rank as printed, 1 to 8. Rank 7 has no note and falls to the default.
void PrintNote(std::FILE* stream, const Position& position, int rank_number) {
    switch (rank_number) {
        case 8:
            std::fprintf(stream, "  Move #%d (%s)", position.movenumber,
                         position.side_to_move == WHITE ? "white" : "black");
            break;
        case 6: std::fprintf(stream, "  En passant: %s", SquareName(position.ep_square)); break;
        case 5: PrintCastlingRights(stream, position); break;
        case 4: std::fprintf(stream, "  HM Clock  : %d", position.halfmove_clock); break;
        case 3:
            std::fprintf(stream, "  Kings     : %s %s", SquareName(position.king_square[WHITE]),
                         SquareName(position.king_square[BLACK]));
            break;
        case 2:
            std::fprintf(stream, "  Material  : %d : %d", position.material[WHITE],
                         position.material[BLACK]);
            break;
        case 1:
            std::fprintf(stream, "  PoSq      : %d : %d", position.posq[WHITE],
                         position.posq[BLACK]);
            break;
        default: break;
    }
}

}  // namespace

void PrintPosition(std::FILE* stream, const Position& position) {
    // The 24 dashes span eight glyphs of three characters each, so a glyph of another width would
    // break the frame.
    constexpr const char* FRAME = "     *------------------------*\n";
    // The FEN's temporary lives until the end of this call, long enough for its data to be
    // printed.
    std::fprintf(stream, "\n   FEN: %s\n\n%s", GetFenString(position).data(), FRAME);
    for (int rank = 7; rank >= 0; --rank) {
        std::fprintf(stream, "   %d |", rank + 1);
        for (int file = 0; file < 8; ++file) {
            std::fputs(Glyph(position, MakeSquare(file, rank)), stream);
        }
        std::fputc('|', stream);
        PrintNote(stream, position, rank + 1);
        std::fputc('\n', stream);
    }
    std::fprintf(stream, "%s       a  b  c  d  e  f  g  h \n", FRAME);
}
