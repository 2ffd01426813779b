// Torvik: a test mode if the command line names one, otherwise a UCI engine.

#include <cstdlib>

#include "bitboard/bitboard.h"
#include "bitboard/hashing.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/io.h"
#include "engine/uci.h"
#include "perft/modes.h"
#include "platform/program.h"

// The static record starts zeroed and outlives each call. InitEngine completes it before a test
// mode or a command can use it.
int main(int argc, char** argv) {
    PrepareProcess();
    InitBitboards();
    InitHashkeys();
    static EngineState state;
    InitEngine(state);

    if (const auto succeeded = RunTestMode({argv, argv + argc})) {
        return *succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    const auto greeting = ReadInput(state.input);
    // End of input, or a first line that does not begin with "uci", ends the program with success
    // before any reply.
    if (!greeting || !greeting->starts_with("uci")) return EXIT_SUCCESS;
    LogInput(state, *greeting);
    SendUciPrologue(state);

    while (const auto line = ReadInput(state.input)) ProcessUciCommand(*line, state);
    Quit(state);
}
