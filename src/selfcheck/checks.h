// Self-checks to call from a debugger or a patch. Only torvik-win-x86 carries them, and nothing in
// it calls them. Both write to standard error and return whether all was well.
#pragma once

#include "position/record.h"

// Holds the sums, keys, counters, kings and piece sets against each other; stops at the first
// fault. A wrong sum or key is reported with the move in the first unused history record:
// straight after UnsetMove, that is the move taken back.
[[gnu::used]] bool CheckPosition(const Position& position);

// Packs every value of each field into a table entry and reads it back.
[[gnu::used]] bool CheckTranspositionTable();
