#include "bitboard/hashing.h"

#include <algorithm>

#include "bitboard/random.h"

Key SideToMoveKey;
std::array<Key, 16> CastlingKeys;
std::array<Key, SQUARE_NONE + 1> EnPassantKeys;
PerColour<std::array<PerSquare<Key>, 6>> PieceKeys;

// The order of the draws decides which positions share a table slot, and so the node counts.
void InitHashkeys() {
    SideToMoveKey = Random64();
    std::ranges::generate(CastlingKeys, Random64);
    std::ranges::generate(EnPassantKeys, Random64);
    for (auto& side : PieceKeys) {
        for (auto& type : side) std::ranges::generate(type, Random64);
    }
}
