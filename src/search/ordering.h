// Move ordering. A score depends on the move, the position and the ply's record, nothing else.
#pragma once

#include "search/records.h"

// Scores every entry of the ply's list for NextMove. The list keeps its order.
void SortMoves(PlyInfo& node);

// Scores the captures that lose nothing and the safe queen promotions, and drops the rest.
void SortQuiescenceMoves(PlyInfo& node);

// Remembers a move that cut off, given its ordering score and whether it mates.
void RecordKiller(Move move, int score, bool is_mate, PlyInfo& node);
