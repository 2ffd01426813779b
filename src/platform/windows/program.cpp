/*
 * Supplies the engine name and the CRLF line-ending flag for Windows.
 */
#include "platform/program.h"

const char* const ENGINE_NAME = "Torvik(QV)";
const bool LINES_END_IN_CRLF = true;
