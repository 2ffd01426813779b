/*
 * Keeps occurrence counts in one fixed hash table with open addressing, shared by all callers.
 * Opening and closing a node both find their slot through FindRepetitionEntry.
 */
#include "position/repetition.h"

#include <algorithm>

namespace {

std::array<RepetitionEntry, REPETITION_TABLE_SIZE> RepetitionTable;

unsigned HomeSlot(Key key) { return unsigned(key % REPETITION_TABLE_SIZE); }

}  // namespace

void InitRepetitionTable(const Position& position) {
    RepetitionTable.fill({});
    // The clock may exceed the recorded moves when a game starts from a FEN: with clock 20 and
    // three records, three are entered.
    const int reversible_moves = std::min(position.halfmove_clock, position.halfmove_count);
    for (int back = 1; back <= reversible_moves; ++back) {
        OpenNode(position.history[position.halfmove_count - back].hash_key);
    }
}

RepetitionEntry& FindRepetitionEntry(Key key) {
    unsigned slot = HomeSlot(key);
    while (RepetitionTable[slot].count != 0 && RepetitionTable[slot].key != key) {
        // Collisions move on to the next slot, wrapping round at the end.
        slot = (slot + 1) % REPETITION_TABLE_SIZE;
    }
    return RepetitionTable[slot];
}

const void* RepetitionAddress(Key key) { return &RepetitionTable[HomeSlot(key)]; }

int OpenNode(Key key) {
    RepetitionEntry& entry = FindRepetitionEntry(key);
    entry.key = key;
    return ++entry.count;
}

void CloseNode(Key key) {
    RepetitionEntry& entry = FindRepetitionEntry(key);
    if (entry.count > 0) --entry.count;
}
