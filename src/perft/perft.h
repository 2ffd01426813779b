// The walk over all legal moves, and the "perft" and "divide" modes.
// No depth may exceed PERFT_MAX_PLY; one below 1 walks one ply.
#pragma once

#include <cstdio>

#include "position/movegenerator.h"

constexpr int PERFT_MAX_PLY = 20;

// One ply of a walk. The five kinds of move add up to `all`.
struct PerftStats {
    std::uint64_t all;
    std::uint64_t quiet;
    std::uint64_t captures;
    std::uint64_t promotions;  // with or without a capture
    std::uint64_t castles;
    std::uint64_t en_passant;
    std::uint64_t checks;  // 0 at the last ply, whose moves are not made
    std::uint64_t movegen_ms;
    std::uint64_t setmove_ms;
    MoveGenerator generator;
};

extern std::array<PerftStats, PERFT_MAX_PLY> PerftStatsTable;

// The legal moves, listed behind those of the ply above.
MoveGenerator& GeneratePerftMoves(int ply, const Position& position);

// Counts afresh into PerftStatsTable, and writes each root move with its time to the stream.
void Perft(int depth, Position& position, std::FILE* stream);

// `before`, then `width` equals signs and a line break.
void PrintRule(std::FILE* stream, const char* before, int width);

// The counts and the times of the last walk, with `gap` between the two tables.
void PrintPerftTables(std::FILE* stream, int depth, const char* gap);

void RunPerftTest(int depth, Position& position);
void RunDivideTest(int depth, Position& position);
