/*
 * Carries out the commands of the interface, one line at a time. ProcessUciCommand cuts off the
 * first word and hands the rest of the line to a handler, which takes further words from its front
 * with NextToken. "go" stays inside StartSearch while the search runs, and Poll calls
 * ProcessUciCommand again from there, so handlers can run in the middle of a search. The flags
 * `stop` and `searching` decide which of them may then touch the position.
 */
#include "engine/uci.h"

#include "engine/driver.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/io.h"
#include "engine/report.h"
#include "engine/util.h"
#include "platform/program.h"
#include "platform/system.h"
#include "position/fen.h"
#include "position/move.h"
#include "position/position.h"

namespace {

// The shortest move, "O-O", takes four characters with its blank.
static_assert(MAX_GAME_LENGTH >= INPUT_LINE_SIZE / 4);

// Makes the move if it is legal, and reports it if not.
bool PlayMove(std::string_view word, Position& position) {
    const Move move = CoordinatesToNumeric(word, position);
    if (!IsLegal(move, position)) {
        ReportRefusal("Illegal move", word);
        return false;
    }
    // Checked before SetMove, so that a full game record is left as it is.
    if (position.halfmove_count == MAX_GAME_LENGTH) {
        ReportRefusal("Game too long for move", word);
        return false;
    }
    SetMove(position, move);
    return true;
}

// Takes a FEN off the front of the text and sets it up, or reports it.
bool TakeFen(std::string_view& text, Position& position) {
    // NextToken moves the start of `text`, but the FEN has blanks in it and must reach SetPosition
    // whole. The view therefore runs from the first word to the old end. SetPosition tells how
    // many characters it used, and what follows them, such as "moves e2e4", goes back into `text`.
    const char* const end = text.end();
    const std::string_view placement = NextToken(text);
    if (placement.empty()) return false;
    const std::string_view fen(placement.begin(), end);
    const auto consumed = SetPosition(position, fen);
    if (!consumed) {
        ReportRefusal("Invalid FEN", fen);
        return false;
    }
    text = fen.substr(*consumed);
    return true;
}

void ProcessPositionCommand(std::string_view text, EngineState& state) {
    RenewInterruptHandler();
    const std::string_view source = NextToken(text);
    if (source.starts_with("startpos")) {
        SetStartingPosition(state.position);
    } else if (!source.starts_with("fen") || !TakeFen(text, state.position)) {
        return;
    }
    // A position without further words is complete, so only a wrong word is reported.
    if (const std::string_view word = NextToken(text); !word.starts_with("moves")) {
        if (!word.empty()) ReportRefusal("Expected \"moves\"", word);
        return;
    }
    // The first refused move ends the list. The moves before it stay on the board.
    for (auto word = NextToken(text); !word.empty(); word = NextToken(text)) {
        if (!PlayMove(word, state.position)) return;
    }
}

// Leaves the first word that is no move in the text. Moves that do not fit are skipped.
void TakeSearchMoves(std::string_view& text, EngineState& state) {
    state.limits.searchmoves = {};
    // `rest` reads one word ahead and `text` follows only after a move. In "e2e4 d2d4 depth 6" the
    // word "depth" ends the loop, and `text` still holds it for ProcessGoCommand.
    std::string_view rest = text;
    for (int count = 0;; ++count) {
        const Move move = CoordinatesToNumeric(NextToken(rest), state.position);
        if (move == MOVE_NONE) return;
        // At most 14 moves are stored, so the last entry stays as cleared above and ends the list.
        if (count < MAX_SEARCHMOVES - 1) state.limits.searchmoves[count] = move;
        text = rest;
    }
}

// The member pointer lets one loop fill whichever field belongs to the keyword.
struct NumericLimit {
    std::string_view keyword;
    int SearchLimits::*field;
};

// No keyword here is the beginning of another, so a word can set only one field.
constexpr std::array<NumericLimit, 9> NUMERIC_LIMITS = {{
    {"wtime", &SearchLimits::wtime},
    {"btime", &SearchLimits::btime},
    {"winc", &SearchLimits::winc},
    {"binc", &SearchLimits::binc},
    {"movestogo", &SearchLimits::movestogo},
    {"depth", &SearchLimits::depth},
    {"nodes", &SearchLimits::nodes},
    {"mate", &SearchLimits::mate},
    {"movetime", &SearchLimits::movetime},
}};

void ProcessGoCommand(std::string_view text, EngineState& state) {
    RenewInterruptHandler();
    Reset(state);
    for (auto word = NextToken(text); !word.empty(); word = NextToken(text)) {
        if (word.starts_with("ponder")) state.ponder = true;
        if (word.starts_with("infinite")) state.infinite = true;
        if (word.starts_with("searchmoves")) TakeSearchMoves(text, state);
        for (const auto& [keyword, field] : NUMERIC_LIMITS) {
            // Takes the value off the text together with its keyword. If the line ends first, the
            // word is empty and the limit becomes 0.
            if (word.starts_with(keyword)) state.limits.*field = LeadingNumber(NextToken(text));
        }
    }
    // Cleared only when the whole line has been read, just before the search that polls it.
    state.stop = false;
    StartSearch(state);
}

void ProcessSetOptionCommand(std::string_view text, EngineState& state) {
    RenewInterruptHandler();
    if (!NextToken(text).starts_with("name")) return;
    const std::string_view name = NextToken(text);
    // Name and value are one word each, as in "name Hash value 64". Without "value" in third place
    // nothing is set.
    if (NextToken(text).starts_with("value")) SetOption(state, name, NextToken(text));
}

// The time for the move counts from now.
void PonderHit(EngineState& state) {
    state.ponder = false;
    // The pondering time has to be saved before the elapsed time is cleared; SendInfo adds it back
    // for the node rate. With `ponder` off, CheckTime begins to apply the time limit.
    state.search.ponder_time = state.search.elapsed_time;
    state.search.elapsed_time = 0;
    state.search.start_time = GetMilliseconds();
}

// The commands that also work with "debug" in front of them.
void ProcessAuxiliaryCommand(std::string_view command, std::string_view text, EngineState& state) {
    // Has to be tested before "set", which "setoption" also begins with.
    if (command.starts_with("setoption")) {
        ProcessSetOptionCommand(text, state);
    } else if (command.starts_with("print")) {
        SendBoard(state);
    } else if (command.starts_with("set")) {
        const std::string_view word = NextToken(text);
        // A command may arrive through Poll while the search is using this position, so it must
        // not change until "go" has returned.
        if (!state.searching && !word.empty()) PlayMove(word, state.position);
    } else if (command.starts_with("unset")) {
        if (!state.searching && state.position.halfmove_count > 0) UnsetMove(state.position);
    } else if (command.starts_with("pawne")) {
        SendPawnStructure(state);
    }
}

void ProcessDebugCommand(std::string_view text, EngineState& state) {
    std::string_view rest = text;
    const std::string_view word = NextToken(rest);
    if (word.starts_with("on")) {
        state.debug = true;
    } else if (word.starts_with("off")) {
        state.debug = false;
    } else {
        // The word is its own first argument, so "set" and "setoption" change nothing.
        ProcessAuxiliaryCommand(word, text, state);
    }
}

}  // namespace

void SendUciPrologue(const EngineState& state) {
    Print("id name %s\n", ENGINE_NAME);
    // The log gets a fixed name, the interface ENGINE_NAME.
    LogReply(state, "id name Torvik\n");
    Reply(state, "id author Edrun Palvast\n");
    Reply(state, "option name Hash type spin default 64 min 1 max 256\n");
    Reply(state, "option name OwnBook type check default true\n");
    Reply(state, "option name MultiPV type spin default 1 min 1 max 10\n");
    Reply(state, "option name UCI_ShowCurrLine type check default false\n");
    Reply(state, "option name NullMove type check default true\n");
    Reply(state,
          "option name FEN_Export type combo default Arena "
          "var Arena var X-FEN var Shredder var Standard\n");
    Reply(state, "uciok\n");
    // Only standard output is flushed here. The log follows with the next command, which calls
    // FlushLog.
    std::fflush(stdout);
}

void ProcessUciCommand(std::string_view line, EngineState& state) {
    RenewInterruptHandler();
    if (line.empty()) return;  // dropped by the reader; a blank line still has its line break
    // A NUL ends the command, though LogInput still gets the whole line. Without a NUL, find gives
    // npos and substr keeps everything.
    std::string_view text = line.substr(0, line.find('\0'));
    const std::string_view command = NextToken(text);
    const bool is_position = command.starts_with("position");
    const bool is_go = command.starts_with("go");
    // Tested before LogInput, so that a line put back is not logged twice.
    if ((is_position || is_go) && state.stop && state.searching) {
        // The search has yet to unwind; the command loop takes the line after "bestmove".
        PutBackInput(state.input);
        return;
    }

    LogInput(state, line);
    FlushLog(state);
    if (command.starts_with("stop")) {
        StopSearch(state);
    } else if (command.starts_with("quit")) {
        Quit(state);
    } else if (command.starts_with("isready")) {
        Reply(state, "readyok\n");
        Flush(state);
    } else if (command.starts_with("ucinewgame")) {
        // Ends a running search as well, since Poll serves this command too.
        state.stop = true;
        state.new_game = true;
    } else if (is_position) {
        // While a search runs unstopped, "position" and "go" are logged and otherwise ignored.
        if (state.stop) ProcessPositionCommand(text, state);
    } else if (is_go) {
        if (state.stop) ProcessGoCommand(text, state);
    } else if (command.starts_with("ponderhi")) {
        PonderHit(state);
    } else if (command.starts_with("debug")) {
        ProcessDebugCommand(text, state);
    } else {
        ProcessAuxiliaryCommand(command, text, state);
    }
}

void StopSearch(EngineState& state) {
    state.stop = true;
    // With both flags down, CheckTime applies the time limit again and ServeInputLine no longer
    // has to stop the search at the end of input.
    state.ponder = false;
    state.infinite = false;
}
