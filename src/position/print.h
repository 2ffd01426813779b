// The board as a picture for people.
#pragma once

#include <cstdio>

#include "position/record.h"

// Draws the board with its FEN above it and notes beside it. Does not flush.
void PrintPosition(std::FILE* stream, const Position& position);
