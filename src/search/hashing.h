// The rule that turns a Hash value into a table size.
#pragma once

#include <bit>
#include <cstdint>

// Entries in a table of at least `size_mb` megabytes, which must be below 4096. A power of two,
// so that a mask finds the entry.
constexpr std::uint32_t DetermineTableSize(std::uint32_t size_mb, std::uint32_t entry_size) {
    return std::bit_ceil(size_mb * 1024 * 1024 / entry_size);
}
