/*
 * Brings the engine state to its defaults at start-up, changes single options by name and ends the
 * process. The same routine sizes the hash table at start-up and on a later option change.
 */
#include "engine/engine.h"

#include <cstdlib>

#include "engine/io.h"
#include "engine/util.h"
#include "eval/evalcache.h"
#include "eval/pawnhash.h"
#include "platform/program.h"
#include "position/position.h"
#include "search/ttable.h"

namespace {

constexpr int START_HASH_SIZE = 256;
constexpr int MAX_HASH_SIZE = 1024;

void SetHashSize(EngineOptions& options, int size_mb) {
    options.hash_size = size_mb;
    if (!InitTranspositionTable(size_mb)) {
        Print("info string ERROR: Could not initialise transposition table\n");
    }
}

void SetFlag(bool& flag, std::string_view value) {
    // Only the start is compared, so a line break after the word does no harm. Any other value
    // leaves the flag as it was.
    if (value.starts_with("true")) flag = true;
    if (value.starts_with("false")) flag = false;
}

void SetNotation(CastlingNotation& notation, std::string_view value) {
    if (value.starts_with("X-FEN")) notation = NOTATION_XFEN;
    if (value.starts_with("Standard")) notation = NOTATION_STANDARD;
    if (value.starts_with("Shredder")) notation = NOTATION_SHREDDER;
}

}  // namespace

void InitEngine(EngineState& state) {
    Reset(state);
    state.debug = false;
    state.options = {.null_move = true,
                     .own_book = true,
                     .show_current_line = false,
                     .multi_pv = 1,
                     .fen_export = START_NOTATION,
                     .hash_size = START_HASH_SIZE};
    SetHashSize(state.options, START_HASH_SIZE);
    InitEvaluationCache();
    InitPawnHashtable();
    SetStartingPosition(state.position);
    // Null if the file cannot be opened; the logging functions test for that and then write
    // nothing.
    state.log_file = std::fopen("ucilog.txt", "a");
}

void Reset(EngineState& state) {
    state.limits = {};
    state.ponder = false;
    state.infinite = false;
    // StartSearch needs this flag clear, so it has to be cleared again between a Reset and the
    // next search.
    state.stop = true;
    state.new_game = false;
}

void SetOption(EngineState& state, std::string_view name, std::string_view value) {
    EngineOptions& options = state.options;
    const int number = LeadingNumber(value);
    // Names match by prefix, so a new option whose name extends one of these must be tested before
    // it.
    if (name.starts_with("Hash")) {
        // A size out of range is ignored, not clamped: 2048 leaves the present table in place.
        if (number >= 1 && number <= MAX_HASH_SIZE) SetHashSize(options, number);
    } else if (name.starts_with("OwnBook")) {
        SetFlag(options.own_book, value);
    } else if (name.starts_with("MultiPV")) {
        // A running search takes the new count up at its next iteration.
        if (number >= 1 && number <= MAX_MULTIPV) options.multi_pv = number;
    } else if (name.starts_with("UCI_ShowCurrLine")) {
        SetFlag(options.show_current_line, value);
    } else if (name.starts_with("NullMove")) {
        SetFlag(options.null_move, value);
    } else if (name.starts_with("FEN_Export")) {
        SetNotation(options.fen_export, value);
    }
}

void Quit(EngineState& state) {
    if (state.log_file != nullptr) std::fclose(state.log_file);
    // This also flushes stdout, so replies that are still buffered go out.
    std::exit(EXIT_SUCCESS);
}
