// What the engine tells about its work, apart from the lines that it finds. Each call flushes.
#pragma once

#include "engine/state.h"

// The root move about to be searched.
void SendCurrentMove(const EngineState& state, Move move, int number);

// The progress line.
void SendInfo(const EngineState& state);

// The statistics of the last search.
void SendDebugInfo(const EngineState& state);

// The board, for "print".
void SendBoard(const EngineState& state);

// The pawn structure as the evaluation sees it, for "pawneval".
void SendPawnStructure(EngineState& state);
