// The static evaluation. InitEvaluationCache and InitPawnHashtable must have run.
#pragma once

#include "eval/pawnhash.h"
#include "position/record.h"
#include "search/statistics.h"

// Centipawns for the side to move.
int Evaluate(const Position& position, SearchStatistics& statistics);

// The result lives in the pawn hash, where the next analysis may overwrite it.
const PawnInfo& AnalysePawnStructure(const Position& position, SearchStatistics& statistics);
