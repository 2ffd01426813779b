// The cache of whole evaluations, by position key. It keeps its contents from game to game.
#pragma once

#include "bitboard/types.h"
#include "eval/score.h"

struct alignas(16) CachedEvaluation {
    Key key;
    int score;  // from White's point of view; VALUE_NONE when empty
};

extern std::array<CachedEvaluation, 1 << 18> EvaluationCache;

void InitEvaluationCache();

inline CachedEvaluation& EvaluationSlot(Key key) {
    return EvaluationCache[key & (EvaluationCache.size() - 1)];
}

// The stored score, or VALUE_NONE.
inline int QueryCachedEvaluation(Key key) {
    const CachedEvaluation& entry = EvaluationSlot(key);
    return entry.key == key ? entry.score : VALUE_NONE;
}

inline void CacheEvaluation(Key key, int score) { EvaluationSlot(key) = {key, score}; }
