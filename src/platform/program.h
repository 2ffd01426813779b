// What sets the four programs apart. CMakeLists.txt lists the files that each is built from.
#pragma once

#include "position/record.h"

// For "id name".
extern const char* const ENGINE_NAME;

// Whether text streams write each LF as CR LF.
extern const bool LINES_END_IN_CRLF;

// How the search writes castling until FEN_Export is set.
extern const CastlingNotation START_NOTATION;

// Whether the engine must not read past the end of the line that it is about to carry out.
extern const bool UNBUFFERED_INPUT;

// Called first of all in main.
void PrepareProcess();

// Called on entry to each command handler.
void RenewInterruptHandler();
