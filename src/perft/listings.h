// The modes that list what the generator and the ordering produce, for a person to look through.
#pragma once

#include <cstdio>

#include "position/record.h"

// Every move of every case of a suite, with its ordering score and exchange value.
// Returns whether every case was valid and the listing was written.
bool ListMoves(const char* input_name, const char* output_name, Position& position);

// The next two examine each position less than `depth` moves away, PERFT_MAX_PLY at most.

// Every check, with its evasions.
void ListCheckEscapes(int depth, int ply, Position& position, std::FILE* stream);

// Every double push that lands beside an enemy pawn, and whether that pawn may take it.
void ListEpCandidates(int depth, int ply, Position& position, std::FILE* stream);
