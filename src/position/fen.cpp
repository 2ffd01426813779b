/*
 * Turns FEN text into a Position and back. SetPosition clears the board and passes one shrinking
 * view of the text through a reader for each field; the readers must run in field order, since
 * castling rights and the en-passant square are judged against the pieces and the side already
 * read. When a step refuses, the saved board state is put back. GetFenString runs the other way,
 * with writers that each carry on where the one before stopped in a fixed buffer.
 */
#include "position/fen.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "bitboard/attack.h"
#include "position/move.h"
#include "position/position.h"

namespace {

// By colour * 7 + piece type.
constexpr std::string_view FenPieceChars = " PNBRQK pnbrqk";

constexpr PerColour<PerWing<char>> RIGHT_LETTERS = {{{'K', 'Q'}, {'k', 'q'}}};
constexpr PerColour<char> FIRST_FILE_LETTER = {'A', 'a'};

// A counter must not overflow however many moves follow.
constexpr unsigned MAX_COUNTER = INT_MAX - HISTORY_SIZE;

// Each reader below takes what it has read off the front of `text`, and returns false to refuse.

bool Skip(std::string_view& text, std::size_t count) {
    if (text.size() < count) return false;
    text.remove_prefix(count);
    return true;
}

// A field must be followed by a space, which is taken with it. At the end of the text find gives
// npos, the field is all that is left, and its size + 1 is more than Skip can take, so the field
// is refused. A leading space gives an empty field.
std::optional<std::string_view> TakeField(std::string_view& text) {
    const std::string_view field = text.substr(0, text.find(' '));
    if (!Skip(text, field.size() + 1)) return std::nullopt;
    return field;
}

bool ReadPlacement(Position& position, std::string_view& text) {
    const auto field = TakeField(text);
    if (!field) return false;
    int rank = 7;
    int file = 0;
    for (const char c : *field) {
        if (c == '/') {
            if (--rank < 0) return false;
            file = 0;
        } else if (c >= '1' && c <= '8') {
            file += c - '0';
            if (file > 8) return false;
        } else if (const auto piece = FenPieceChars.find(c); piece != std::string_view::npos) {
            if (file == 8) return false;
            // For 'n', found at index 9, 9 / 7 = 1 is Black and 9 % 7 = 2 is a knight.
            PlacePiece(position, Colour(piece / 7), PieceType(piece % 7), MakeSquare(file++, rank));
        }
    }
    return true;
}

bool ReadSide(Position& position, std::string_view& text) {
    position.side_to_move = text.starts_with('w') ? WHITE : BLACK;
    return Skip(text, 2);
}

// Has to pass before ReadCastling, which relies on each side having just one king.
bool IsPlayable(const Position& position) {
    for (const auto& own : position.bitboards) {
        if (BitCount(own[KING]) != 1 || BitCount(own[ALL_PIECES]) > MAX_PIECES) return false;
        if ((own[PAWN] & (Rank(1) | Rank(8))) != 0) return false;
    }
    return !IsKingAttacked(Opponent(position.side_to_move), position);
}

// The rook in the corner, or else the nearest one to it, on that side of the king.
Square OutermostRook(const Position& position, Colour side, Wing wing) {
    const int inwards = wing == KINGSIDE ? -1 : +1;
    Square square = RelativeSquare(side, wing == KINGSIDE ? H1 : A1);
    // The walk ends only because FindCastlingRook has made sure that the king stands on this rank.
    // With the king on e1, kingside tries h1, g1 and f1.
    for (; square != position.king_square[side]; square += inwards) {
        if (Contains(position.bitboards[side][ROOK], square)) return square;
    }
    return SQUARE_NONE;
}

// The start square of the rook to which the field gives a right on that wing, or SQUARE_NONE.
Square FindCastlingRook(const Position& position, std::string_view field, Colour side, Wing wing) {
    const Square king = position.king_square[side];
    const Square corner = RelativeSquare(side, A1);
    if (RankOf(king) != RankOf(corner)) return SQUARE_NONE;

    const bool has_letter = field.find(RIGHT_LETTERS[side][wing]) != std::string_view::npos;
    Square rook = has_letter ? OutermostRook(position, side, wing) : SQUARE_NONE;
    for (const char c : field) {
        // The case of the letter picks the colour: for White 'C' gives 2, while 'c' gives 34 and
        // 'K' gives 10, both out of range.
        const int file = c - FIRST_FILE_LETTER[side];
        if (file < 0 || file > 7) continue;
        // A file letter counts for the wing on its side of the king. If several do, the last one
        // decides, even when no rook stands there.
        if (wing == KINGSIDE ? file > FileOf(king) : file < FileOf(king)) {
            rook = Contains(position.bitboards[side][ROOK], corner + file) ? corner + file
                                                                           : SQUARE_NONE;
        }
    }
    return rook;
}

bool ReadCastling(Position& position, std::string_view& text) {
    const auto field = TakeField(text);
    if (!field) return false;
    if (field->find_first_of("ABCDEFGHabcdefgh") != std::string_view::npos) {
        position.castling_notation = NOTATION_SHREDDER;
    }
    for (const Colour side : COLOURS) {
        CastlingSquares& start = position.castling_squares[side];
        start = {FindCastlingRook(position, *field, side, KINGSIDE),
                 FindCastlingRook(position, *field, side, QUEENSIDE), position.king_square[side]};
        for (const Wing wing : WINGS) {
            if (CastlingRook(start, wing) == SQUARE_NONE) continue;
            position.castling_info |= int(CastlingRightBits[side][wing]);
        }
    }
    return true;
}

// Whether a capture en passant would open the pushed pawn's line to the capturer's king.
bool CaptureUncoversKing(const Position& position, Square ep_square, Square pushed) {
    const Colour side = position.side_to_move;
    const Square king = position.king_square[side];
    const Direction line = Directions[king][pushed];
    const Bitboard capturers = Beside(Bit(pushed)) & position.bitboards[side][PAWN];
    if (line == DIR_NONE || capturers == 0) return false;

    // With two capturers it makes no difference which takes: the other still blocks the rank.
    const Bitboard moved = Bit(LeastSignificantBit(capturers)) | Bit(pushed) | Bit(ep_square);
    // The XOR empties the squares of the two pawns and fills the en-passant square. With the king
    // on a5, pawns on d5 and e5 and an enemy rook on h5, the king's view grows from b5-d5 to
    // b5-h5, so the rook is in the opened part.
    const Bitboard opened = GetSliderAttacks(king, line, position.occupied ^ moved) &
                            ~GetSliderAttacks(king, line, position.occupied);
    return (opened & SlidersAlong(Opponent(side), line, position)) != 0;
}

// The move generator trusts the square, so only one that a double push can leave is kept.
bool IsSoundEnPassant(const Position& position, Square square) {
    const Colour side = position.side_to_move;
    const Square pushed = square + EnPassantOffset[side];
    // The rank test comes first, so that `pushed` is on the board when it is used; the empty
    // square is needed for the XOR in CaptureUncoversKing.
    return RankOf(RelativeSquare(side, square)) == RankOf(A6) && position.board[square] == EMPTY &&
           Contains(position.bitboards[Opponent(side)][PAWN], pushed) &&
           !CaptureUncoversKing(position, square, pushed);
}

bool ReadEnPassant(Position& position, std::string_view& text) {
    if (text.size() < 2) return false;
    if (text[0] == '-') return Skip(text, 2);

    // Any other lone character means "no square", and the clock starts straight after it.
    // But "i3" is a square, and off the board.
    const bool has_file = text[0] >= 'a' && text[0] <= 'h';
    const bool has_rank = text[0] != ' ' && text[1] >= '0' && text[1] <= '9';
    // Given "0 1", the '0' is used up here and " 1" is left, so ReadCounters finds an empty clock
    // field, which counts as 0, and then move number 1.
    if (!has_file && !has_rank) return Skip(text, 1);

    const Square square = ReadSquare(text[0], text[1]);
    if (square == SQUARE_NONE) return false;
    if (IsSoundEnPassant(position, square)) position.ep_square = square;
    return Skip(text, 3);
}

// An empty field counts as 0.
bool ReadCounter(int& counter, std::string_view field) {
    if (field.empty()) return true;
    unsigned number = 0;
    const auto [end, error] = std::from_chars(field.begin(), field.end(), number);
    counter = int(number);
    return error == std::errc{} && end == field.end() && number <= MAX_COUNTER;
}

bool ReadCounters(Position& position, std::string_view& text) {
    const auto clock = TakeField(text);
    if (!clock || text.empty()) return false;
    // Bytes from 0x80 up are negative as signed char, so they end the number just as spaces and
    // line breaks do. What ended it stays in the text and out of the count that SetPosition
    // returns.
    const auto ends_field = [](signed char c) { return c <= ' '; };
    const std::string_view movenumber(text.begin(), std::ranges::find_if(text, ends_field));
    text.remove_prefix(movenumber.size());
    return ReadCounter(position.halfmove_clock, *clock) &&
           ReadCounter(position.movenumber, movenumber);
}

// Each writer returns the end of what it wrote.

char* WritePlacement(char* out, const Position& position) {
    for (int rank = 7; rank >= 0; --rank) {
        for (int file = 0; file < 8; ++file) {
            const Square square = MakeSquare(file, rank);
            if (position.board[square] != EMPTY) {
                *out++ = FenPieceChars[ColourOn(position, square) * 7 + position.board[square]];
            } else if (file > 0 && position.board[square - 1] == EMPTY) {
                // The square to the left was empty too, so its digit is the last character
                // written: three empty squares write '1', then raise it to '2' and '3'.
                ++out[-1];
            } else {
                *out++ = '1';
            }
        }
        if (rank > 0) *out++ = '/';
    }
    return out;
}

char* WriteCastling(char* out, const Position& position) {
    if (position.castling_info == 0) *out++ = '-';
    const bool by_file = position.castling_notation == NOTATION_SHREDDER;
    for (const Colour side : COLOURS) {
        for (const Wing wing : by_file ? std::array{QUEENSIDE, KINGSIDE} : WINGS) {
            if (!HasCastlingRight(position, side, wing)) continue;
            const int file = FileOf(CastlingRook(position.castling_squares[side], wing));
            *out++ = by_file ? char(FIRST_FILE_LETTER[side] + file) : RIGHT_LETTERS[side][wing];
        }
    }
    return out;
}

}  // namespace

std::optional<std::size_t> SetPosition(Position& position, std::string_view text) {
    const BoardState before = position;
    ClearBoard(position);
    std::string_view rest = text;
    if (ReadPlacement(position, rest) && ReadSide(position, rest) && IsPlayable(position) &&
        ReadCastling(position, rest) && ReadEnPassant(position, rest) &&
        ReadCounters(position, rest)) {
        CompletePosition(position);
        return text.size() - rest.size();
    }
    static_cast<BoardState&>(position) = before;
    return std::nullopt;
}

FenText GetFenString(const Position& position) {
    FenText text{};
    char* out = WritePlacement(text.data(), position);
    out = std::copy_n(position.side_to_move == WHITE ? " w " : " b ", 3, out);
    out = WriteCastling(out, position);
    // At most 71 + 3 + 4 = 78 of the 112 characters are used by now, so 34 are left for the
    // square, the counters and the closing zero.
    std::snprintf(out, text.end() - out, " %s %d %d", SquareName(position.ep_square),
                  position.halfmove_clock, position.movenumber);
    return text;
}
