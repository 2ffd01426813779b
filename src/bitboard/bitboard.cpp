/*
 * Builds the attack tables by walking over a bordered board, where a step off the edge lands on
 * SQUARE_NONE. Slider attacks are stored for each pattern of empty inner squares on a line, so
 * that a later lookup replaces the walk. The empty-board lines are then read back from that same
 * table.
 */
#include "bitboard/bitboard.h"

#include <initializer_list>

PerSquare<PerLineType<Bitboard>> LineMasks;
PerSquare<PerSquare<Direction>> Directions;
PerSquare<std::array<PerLineType<Bitboard>, 64>> SliderAttacks;
PerSquare<Bitboard> BishopLines;
PerSquare<Bitboard> RookLines;
PerSquare<Bitboard> KnightAttacks;
PerSquare<Bitboard> KingAttacks;
PerSquare<PerColour<Bitboard>> PawnAttacks;

namespace {

// The board inside a border of SQUARE_NONE, wide enough that no knight can jump across it.
// A step of 1 is one file to the right, a step of 10 one rank up.
constexpr int MailboxIndex(Square square) { return 21 + FileOf(square) + 10 * RankOf(square); }

constexpr auto Mailbox = [] {
    // The size leaves no slack: a knight's step of -21 from a1, at index 21, reads entry 0, and
    // one of 21 from h8, at 98, reads entry 119.
    std::array<Square, 120> mailbox{};
    mailbox.fill(SQUARE_NONE);
    for (Square square = A1; square <= H8; ++square) mailbox[MailboxIndex(square)] = square;
    return mailbox;
}();

constexpr PerLineType<int> LINE_STEPS = {1, 10, 9, 11};

Square Neighbour(Square square, int step) { return Mailbox[MailboxIndex(square) + step]; }

Bitboard Leaps(Square from, std::initializer_list<int> steps) {
    Bitboard targets = 0;
    for (const int step : steps) {
        if (const Square to = Neighbour(from, step); to != SQUARE_NONE) targets |= Bit(to);
    }
    return targets;
}

// Walks both ways along a line, up to and including the first square that is not in `empty`.
Bitboard Slides(Square from, Direction line, Bitboard empty) {
    Bitboard targets = 0;
    for (const int step : {LINE_STEPS[line], -LINE_STEPS[line]}) {
        for (Square to = Neighbour(from, step); to != SQUARE_NONE; to = Neighbour(to, step)) {
            targets |= Bit(to);
            if (!Contains(empty, to)) break;
        }
    }
    return targets;
}

void InitDirections() {
    for (Square from = A1; from <= H8; ++from) {
        // Zero would mean DIR_RANK, so squares without a common line must be marked explicitly.
        Directions[from].fill(DIR_NONE);
        for (const Direction line : LINE_TYPES) {
            for (Bitboard targets = Slides(from, line, ALL_SQUARES); targets != 0;) {
                Directions[from][ClearLeastSignificantBit(targets)] = line;
            }
        }
    }
}

// Writes every subset of a mask of up to six squares, and returns how many there are.
int CreateSubmasks(Bitboard mask, std::array<Bitboard, 64>& subsets) {
    int count = 0;
    Bitboard subset = 0;
    do {
        // Counts through the mask's bits alone: mask 101 gives 001, 100, 101 and then 000. The
        // empty subset comes last and ends the loop, so an empty mask still yields one subset.
        subset = (subset - mask) & mask;
        subsets[count++] = subset;
    } while (subset != 0);
    return count;
}

void InitSliderAttacks() {
    // A piece on the last square of a line hides nothing behind it, so the ends are left out and
    // at most six squares remain. The ends depend on the line: with BOARD_EDGE, a rook on a1 would
    // lose its whole rank.
    constexpr PerLineType<Bitboard> LINE_ENDS = {~(NOT_A_FILE & NOT_H_FILE), Rank(1) | Rank(8),
                                                 BOARD_EDGE, BOARD_EDGE};
    std::array<Bitboard, 64> subsets{};
    for (Square from = A1; from <= H8; ++from) {
        for (const Direction line : LINE_TYPES) {
            LineMasks[from][line] = Slides(from, line, ALL_SQUARES) & ~LINE_ENDS[line];
            const int count = CreateSubmasks(LineMasks[from][line], subsets);
            for (const Bitboard empty : std::span(subsets).first(count)) {
                // LineIndex reads LineMasks, so the mask has to be stored before this.
                SliderAttacks[from][LineIndex(from, line, empty)][line] = Slides(from, line, empty);
            }
        }
        // Reads the entries just written for this square, so it must follow the loop over the
        // lines.
        BishopLines[from] = GetBishopAttacks(from, 0);
        RookLines[from] = GetRookAttacks(from, 0);
    }
}

void InitNonSliderAttacks() {
    for (Square from = A1; from <= H8; ++from) {
        KnightAttacks[from] = Leaps(from, {12, -12, 8, -8, 21, -21, 19, -19});
        KingAttacks[from] = Leaps(from, {1, -1, 10, -10, 9, -9, 11, -11});
        // White's set comes first. AttacksTo looks up the opposite colour, since white pawns
        // attack e4 from just those squares that a black pawn on e4 attacks.
        PawnAttacks[from] = {Leaps(from, {9, 11}), Leaps(from, {-9, -11})};
    }
}

}  // namespace

void InitBitboards() {
    InitDirections();
    InitSliderAttacks();
    InitNonSliderAttacks();
}

BitboardText ToCString(std::span<const Bitboard> sets) {
    assert(sets.size() <= 4);
    // Zeroed, so that the text ends in a terminator: four sets fill 8 * 37 = 296 of the 297
    // characters.
    BitboardText text{};
    char* out = text.data();
    for (int rank = 7; rank >= 0; --rank) {
        for (const Bitboard set : sets) {
            for (int file = 0; file < 8; ++file) {
                *out++ = Contains(set, MakeSquare(file, rank)) ? '1' : '0';
            }
            *out++ = ' ';
        }
        *out++ = '\n';
    }
    return text;
}
