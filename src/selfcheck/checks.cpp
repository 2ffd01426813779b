/*
 * Recomputes what a position stores about itself and compares the two, and tests the packing of
 * table entries. CheckPosition runs its checks in a fixed order and stops at the first that fails,
 * so a later check may rely on the earlier ones but not the reverse. CheckTranspositionTable works
 * on packed values alone, needs no allocated table and goes on after a mismatch.
 */
#include "selfcheck/checks.h"

#include <cstdarg>

#include "bitboard/bitboard.h"
#include "position/move.h"
#include "position/position.h"
#include "position/print.h"
#include "search/ttable.h"

namespace {

constexpr PerColour<const char*> COLOUR_NAMES = {"white", "black"};

// Reports a fault with the board below it, and returns false for the check to pass on.
[[gnu::format(printf, 2, 3)]] bool Fail(const Position& position, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    PrintPosition(stderr, position);
    return false;
}

bool HasValidRights(const Position& position) {
    return position.castling_info >= 0 && position.castling_info <= ALL_CASTLING_RIGHTS;
}

bool HasValidEpSquare(const Position& position) {
    // SQUARE_NONE itself is within the range.
    return position.ep_square >= A1 && position.ep_square <= SQUARE_NONE;
}

// The first sum or key that differs from its value from scratch, or null.
const char* FindDrift(const Position& position) {
    const auto& posq = position.posq;
    const auto& material = position.material;
    // The order decides what is reported: if white's posq and black's material are both off, only
    // the posq is named.
    if (posq[WHITE] != CalculatePieceOnSquareValue(position, WHITE)) return "position posq(white)";
    if (posq[BLACK] != CalculatePieceOnSquareValue(position, BLACK)) return "position posq(black)";
    if (material[WHITE] != CalculateMaterial(position, WHITE)) return "position material(white)";
    if (material[BLACK] != CalculateMaterial(position, BLACK)) return "position material(black)";

    // Rights or a square out of range have no key; they get reports of their own.
    if (HasValidRights(position) && HasValidEpSquare(position) &&
        position.hash_key != CalculatePositionKey(position)) {
        return "position hash key";
    }
    // Compared even when the hash key was skipped above, as it is computed separately.
    return position.pawn_key != CalculatePawnKey(position) ? "pawn pawn key" : nullptr;
}

bool CheckSumsAndKeys(const Position& position) {
    const char* const drift = FindDrift(position);
    if (drift == nullptr) return true;
    MoveText move{};
    // This runs before CheckRanges, so the count may still be out of bounds. For -1 or
    // HISTORY_SIZE no record is read and the move prints as an empty string.
    if (const int index = position.halfmove_count; index >= 0 && index < HISTORY_SIZE) {
        move = MoveToString(position.history[index].move, position, position.castling_notation);
    }
    return Fail(position, "%s ( after %s)\n", drift, move.data());
}

bool CheckRanges(const Position& position) {
    if (!HasValidRights(position)) {
        return Fail(position, "castling_info: %d\n", position.castling_info);
    }
    if (position.halfmove_count < 0) {
        return Fail(position, "halfmove_count: %d\n", position.halfmove_count);
    }
    if (position.movenumber < 0) {
        std::fprintf(stderr, "movenumber: %d\n", position.movenumber);
        return false;
    }
    if (!HasValidEpSquare(position)) return Fail(position, "ep_square: %d\n", position.ep_square);
    return true;
}

bool CheckKings(const Position& position) {
    for (const Colour side : COLOURS) {
        // Both sets are tested before either square is compared, because an empty set has no
        // lowest bit for LeastSignificantBit to find.
        if (position.bitboards[side][KING] == 0) {
            return Fail(position, "no %s king\n", COLOUR_NAMES[side]);
        }
    }
    for (const Colour side : COLOURS) {
        if (LeastSignificantBit(position.bitboards[side][KING]) != position.king_square[side]) {
            return Fail(position, "%s king sqr != %s king map\n", COLOUR_NAMES[side],
                        COLOUR_NAMES[side]);
        }
    }
    return true;
}

bool CheckPieceSets(const Position& position) {
    for (const PieceType type : PIECE_TYPES) {
        for (const Colour side : COLOURS) {
            const auto& own = position.bitboards[side];
            // Finds squares in the type's set that are missing from the side's whole set: 0x300
            // against 0x100 leaves 0x200, a fault. The test goes one way only; a square in
            // ALL_PIECES that no type claims passes.
            if ((own[type] & ~own[ALL_PIECES]) == 0) continue;
            // The whole set is passed first, then the set of the type.
            return Fail(position, "bitboards broken (%s, %d)\n%s\n", COLOUR_NAMES[side], type,
                        ToCString(std::array{own[ALL_PIECES], own[type]}).data());
        }
    }
    return true;
}

// One field of a table entry, tried with the values from `first` up to but not including `end`.
// round_trip packs a value with all other fields zero and returns what is read back.
struct FieldTest {
    const char* name;
    const char* label;
    int first;
    int end;
    int (*round_trip)(int);
};

// The limits follow the field widths: 4 bits end at 16 and 8 bits at 256. The value has 16 bits
// with a sign, so its negative half shows that the sign survives: -1 is packed as 0xFFFF and must
// come back as -1.
constexpr std::array<FieldTest, 5> FIELD_TESTS = {{
    {"flags", "Flags", 0, 16, [](int n) { return StoredFlags(PackEntry(n, 0, 0, 0, 0)); }},
    {"depth", "Depth", 0, 256, [](int n) { return StoredDepth(PackEntry(0, n, 0, 0, 0)); }},
    {"sequence", "Sequence", 0, 16, [](int n) { return StoredSequence(PackEntry(0, 0, n, 0, 0)); }},
    {"move", "Move", 0, 0, nullptr},  // too many values to try
    {"value", "Value", -32768, 32768, [](int n) { return StoredValue(PackEntry(0, 0, 0, 0, n)); }},
}};

}  // namespace

bool CheckPosition(const Position& position) {
    return CheckSumsAndKeys(position) && CheckRanges(position) && CheckKings(position) &&
           CheckPieceSets(position);
}

bool CheckTranspositionTable() {
    bool sound = true;
    for (const FieldTest& field : FIELD_TESTS) {
        std::fprintf(stderr, "CheckTranspositionTable(): Testing %s...", field.name);
        // The move row starts and ends at 0, so its null round_trip is never called.
        for (int stored = field.first; stored < field.end; ++stored) {
            const int read = field.round_trip(stored);
            if (read == stored) continue;
            std::fprintf(stderr, "CheckTranspositionTable(): %s = %d => %d\n", field.label, stored,
                         read);
            sound = false;
        }
        std::fputs(" done\n", stderr);
    }
    return sound;
}
