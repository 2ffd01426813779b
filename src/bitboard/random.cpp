/*
 * Draws numbers from 17 words of state. Each draw overwrites one word with the sum it returns, so
 * a result depends on how many draws came before.
 */
#include "bitboard/random.h"

#include <bit>

std::array<std::uint64_t, 17> RandomState = {
    0x92930cb295f24dab, 0x0d2f2c860b685215, 0x4ef7b8f8e76ccae7, 0x03519154af3ec239,
    0x195e36fe715fad23, 0x86f2729c24a590ad, 0x9ff2414a69e4b5ef, 0x631205a6bf456141,
    0x6de386f196bc1b7b, 0x5db2d651a7bdf825, 0x0d2f2c86c1de75b7, 0x5f72ed908858a9c9,
    0xfb2629812da87693, 0xf3088fedb657f9dd, 0x00d47d10ffdc8a9f, 0xd9e323088121da71,
    0x801600328b823ecb,
};
int RandomIndex1 = 0;
int RandomIndex2 = 0;

namespace {

// Steps down and wraps round: 0 is followed by 16, the last index.
int Previous(int index) { return (index == 0 ? int(RandomState.size()) : index) - 1; }

}  // namespace

std::uint64_t Random64() {
    const std::uint64_t number =
        std::rotl(RandomState[RandomIndex1], 5) + std::rotl(RandomState[RandomIndex2], 3);
    RandomState[RandomIndex1] = number;
    RandomIndex1 = Previous(RandomIndex1);
    RandomIndex2 = Previous(RandomIndex2);
    return number;
}
