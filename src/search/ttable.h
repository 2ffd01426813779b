// The transposition table. It keeps its contents from search to search and from game to game.
// Without a table, after a failed allocation, every probe misses and every store is skipped.
#pragma once

#include "search/records.h"

enum EntryFlags { ENTRY_EMPTY = 1, BOUND_UPPER = 2, BOUND_LOWER = 4, BOUND_EXACT = 8 };

// Bits 0-3 flags, 4-11 depth, 12-15 search sequence, 16-47 move, 48-63 value.
using EntryData = std::uint64_t;

constexpr EntryData PackEntry(int flags, int depth, int sequence, Move move, int value) {
    return EntryData((flags & 15) | (depth & 255) << 4 | (sequence & 15) << 12) |
           EntryData(move) << 16 | EntryData(value) << 48;
}

constexpr int StoredFlags(EntryData data) { return int(data & 15); }
constexpr int StoredDepth(EntryData data) { return int(data >> 4 & 255); }
constexpr int StoredSequence(EntryData data) { return int(data >> 12 & 15); }
constexpr Move StoredMove(EntryData data) { return Move(data >> 16); }
constexpr int StoredValue(EntryData data) { return std::int16_t(data >> 48); }

// Replaces the table by an empty one; false if there is no memory for it.
bool InitTranspositionTable(int size_mb);
void DeleteTranspositionTable();

// Lets the entries of earlier searches be replaced whatever their depth.
void NewSearchSequence();

// What a probe of this key will read, for prefetching.
const void* BucketAddress(Key key);

// The value of a search at least `depth` deep that settles this window, or VALUE_NONE. Always
// writes both hash moves; the first belongs to the value. `ply` is the distance from the root.
int QueryPositionEvaluation(Key key, int depth, int ply, int alpha, int beta, MovePair& hash_moves);

// Overwrites only those hash moves for which the table has an entry.
void GetHashMove(Key key, MovePair& hash_moves);

void RecordPositionEvaluation(Key key, int depth, int ply, EntryFlags flags, int value, Move move);

// Slots written, per thousand.
double GetLoadFactor();
