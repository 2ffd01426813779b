/*
 * Stores search results by position key in buckets of two entries, picked by the low bits of the
 * key. A store chooses its slot by search sequence and depth; a probe compares the full key with
 * both slots and takes the deeper usable value. Mate scores are shifted by the ply on the way in
 * and back on the way out. All functions share one global table.
 */
#include "search/ttable.h"

#include <algorithm>

#include "eval/score.h"
#include "platform/system.h"
#include "search/hashing.h"

namespace {

struct TranspositionEntry {
    Key key;
    EntryData data;
};

// Slot 1 keeps the deepest entry of the current search; slot 0 takes all the others.
using TranspositionBucket = std::array<TranspositionEntry, 2>;
static_assert(sizeof(TranspositionBucket) == 32);

TranspositionBucket* TranspositionTable = nullptr;
// Starts at 1 so that GetLoadFactor does not divide by zero before there is a table.
std::uint32_t TranspositionTableSize = 1;
std::uint32_t TranspositionTableMask = 0;
std::uint32_t UsedEntryCount = 0;
int SearchSequence = 0;

TranspositionBucket& BucketOf(Key key) { return TranspositionTable[key & TranspositionTableMask]; }

void ClearTranspositionTable() {
    constexpr TranspositionEntry CLEARED = {0, ENTRY_EMPTY};
    std::fill_n(TranspositionTable, TranspositionTableSize, TranspositionBucket{CLEARED, CLEARED});
    UsedEntryCount = 0;
}

// The search counts a mate from the root. The table counts it from the stored position, which
// may turn up again at another ply or in another search.
int BringMateCloser(int value, int plies) {
    if (!IsMateScore(value)) return value;
    // MATE_VALUE - 5 stored at ply 3 becomes MATE_VALUE - 2, and a probe at ply 1 reads it as
    // MATE_VALUE - 3.
    return std::clamp(value > 0 ? value + plies : value - plies, -MATE_VALUE, MATE_VALUE);
}

int UsableValue(EntryData data, int depth, int ply, int alpha, int beta) {
    if (StoredDepth(data) < depth) return VALUE_NONE;
    const int value = BringMateCloser(StoredValue(data), -ply);
    // For the window 20 to 50, an upper bound of 15 gives 20 and a lower bound of 60 gives 50, but
    // an upper bound of 30 settles nothing.
    switch (StoredFlags(data)) {
        case BOUND_EXACT: return value;
        case BOUND_UPPER: return value <= alpha ? alpha : VALUE_NONE;
        case BOUND_LOWER: return value >= beta ? beta : VALUE_NONE;
        default: return VALUE_NONE;
    }
}

}  // namespace

bool InitTranspositionTable(int size_mb) {
    DeleteTranspositionTable();
    TranspositionTableSize = DetermineTableSize(size_mb, sizeof(TranspositionBucket));
    // Reaches every bucket only if the size is a power of two: 1024 buckets give 1023, the low ten
    // bits.
    TranspositionTableMask = TranspositionTableSize - 1;
    TranspositionTable = static_cast<TranspositionBucket*>(
        AllocateTable(TranspositionTableSize * sizeof(TranspositionBucket)));
    if (TranspositionTable == nullptr) return false;
    ClearTranspositionTable();
    return true;
}

void DeleteTranspositionTable() {
    FreeTable(TranspositionTable);
    TranspositionTable = nullptr;
}

// Wraps at 16 to fit the entry's four bits, so an entry left from 16 searches ago counts as
// current again.
void NewSearchSequence() { SearchSequence = (SearchSequence + 1) & 15; }

const void* BucketAddress(Key key) {
    return TranspositionTable != nullptr ? &BucketOf(key) : nullptr;
}

int QueryPositionEvaluation(Key key, int depth, int ply, int alpha, int beta,
                            MovePair& hash_moves) {
    hash_moves = {MOVE_NULL, MOVE_NULL};
    if (TranspositionTable == nullptr) return VALUE_NONE;
    const auto& [recent, deep] = BucketOf(key);

    int value = VALUE_NONE;
    if (recent.key == key) {
        hash_moves[0] = StoredMove(recent.data);
        value = UsableValue(recent.data, depth, ply, alpha, beta);
    }
    if (deep.key == key) {
        hash_moves[1] = StoredMove(deep.data);
        const int deep_value = UsableValue(deep.data, depth, ply, alpha, beta);
        // The deep slot wins if it alone is usable or if it is strictly deeper. The swap keeps the
        // move that belongs to the value in front.
        if (deep_value != VALUE_NONE &&
            (value == VALUE_NONE || StoredDepth(deep.data) > StoredDepth(recent.data))) {
            std::swap(hash_moves[0], hash_moves[1]);
            value = deep_value;
        }
    }
    return value;
}

void GetHashMove(Key key, MovePair& hash_moves) {
    if (TranspositionTable == nullptr) return;
    const auto& [recent, deep] = BucketOf(key);
    if (deep.key == key) hash_moves[0] = StoredMove(deep.data);
    if (recent.key == key) hash_moves[1] = StoredMove(recent.data);
}

void RecordPositionEvaluation(Key key, int depth, int ply, EntryFlags flags, int value, Move move) {
    if (TranspositionTable == nullptr) return;
    auto& [recent, deep] = BucketOf(key);
    // If slot 1 holds depth 6 from this search, a new depth 6 goes to slot 0 and a depth 7
    // overwrites slot 1. An entry of another sequence gives way at any depth.
    const bool keep_deep =
        StoredSequence(deep.data) == SearchSequence && StoredDepth(deep.data) >= depth;
    TranspositionEntry& slot = keep_deep ? recent : deep;
    // ENTRY_EMPTY is bit 0, which no bound flag has, so this adds 1 only when a slot is first
    // filled.
    UsedEntryCount += StoredFlags(slot.data) & ENTRY_EMPTY;
    slot = {key, PackEntry(flags, depth, SearchSequence, move, BringMateCloser(value, ply))};
}

// The factor is 500 because a bucket has two slots: 512 entries in 1024 buckets give 250.
double GetLoadFactor() { return UsedEntryCount * 500.0 / TranspositionTableSize; }
