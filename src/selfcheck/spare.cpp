/*
 * A set of small helpers that do not call one another: a bitboard fold, a seeding of the random
 * generator from the clock, a repetition lookup and two byte printers.
 */
#include "selfcheck/spare.h"

#include "bitboard/random.h"
#include "platform/system.h"
#include "position/repetition.h"

namespace {

std::uint64_t SignExtendedClock() { return std::int64_t{std::int32_t(GetMilliseconds())}; }

}  // namespace

std::uint8_t CollapseRanks(Bitboard set) {
    // Smear each rank onto the a-file, then gather that file in the top byte.
    set |= set >> 4;
    set |= set >> 2;
    set |= set >> 1;
    // The shifts add up to 7 at most, so each a-file bit depends on its own rank alone. Bits 1 and
    // 23, in the first and third ranks, give 5.
    return std::uint8_t((set & 0x0101010101010101) * 0x0102040810204080 >> 56);
}

Move SanToNumeric() { return MOVE_NULL; }

void InitRandomNumberGenerator() {
    constexpr int WARM_UP_DRAWS = 300;
    // The constants keep both words nonzero even if the clock reads 0.
    RandomState[0] = SignExtendedClock() | 0x92930CB295F24000;
    RandomState[1] = SignExtendedClock() << 13 | 0x0D2F2C860B000215;
    RandomIndex1 = 0;
    RandomIndex2 = 10;
    for (int draw = 0; draw < WARM_UP_DRAWS; ++draw) Random64();
}

int QueryNode(Key key) { return FindRepetitionEntry(key).count; }

void PrintHex(std::uint8_t byte) { std::printf("%2x", byte); }

void PrintBin(std::uint8_t byte) {
    for (int bit = 7; bit >= 0; --bit) std::printf("%1d", byte >> bit & 1);
}
