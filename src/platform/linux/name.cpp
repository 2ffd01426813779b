/*
 * Supplies the name that the engine gives for "id name".
 */
#include "platform/program.h"

const char* const ENGINE_NAME = "Torvik QV";
