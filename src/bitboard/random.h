// The generator behind the Zobrist keys. Its fixed start gives every program the same keys.
#pragma once

#include <array>
#include <cstdint>

extern std::array<std::uint64_t, 17> RandomState;
extern int RandomIndex1;
extern int RandomIndex2;

std::uint64_t Random64();
