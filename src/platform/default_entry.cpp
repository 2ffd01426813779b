// Buffering and the interrupt signal stay as the runtime has them: an interrupt ends the process.

#include "platform/program.h"

const bool UNBUFFERED_INPUT = false;

void PrepareProcess() {}

void RenewInterruptHandler() {}
