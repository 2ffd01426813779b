// Counts how often each position has occurred in the game and on the path of the search.
// OpenNode and CloseNode must nest: a slot is emptied without a marker, which is only safe for
// the key that was added last.
#pragma once

#include "position/record.h"

struct RepetitionEntry {
    Key key;
    int count;  // 0 in an empty slot
};

// A prime. A game and a search together cannot fill the table, so every probe ends.
constexpr unsigned REPETITION_TABLE_SIZE = 87383;
static_assert(REPETITION_TABLE_SIZE > HISTORY_SIZE);

// Empties the table and enters the game since its last capture or pawn move, but for the current
// position.
void InitRepetitionTable(const Position& position);

// The slot that holds the key, or the empty one that would.
RepetitionEntry& FindRepetitionEntry(Key key);

// Where that search starts, for prefetching.
const void* RepetitionAddress(Key key);

// Adds one occurrence and returns how many there are now.
int OpenNode(Key key);

// Removes one occurrence, if there is one.
void CloseNode(Key key);
