/*
 * Defines the evaluation table and marks all its slots empty.
 */
#include "eval/evalcache.h"

std::array<CachedEvaluation, 1 << 18> EvaluationCache;

// VALUE_NONE makes key 0 miss in an unused slot.
void InitEvaluationCache() { EvaluationCache.fill({0, VALUE_NONE}); }
