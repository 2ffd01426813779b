/*
 * Selects standard castling notation for the programs built with this definition.
 */
#include "platform/program.h"

const CastlingNotation START_NOTATION = NOTATION_STANDARD;
