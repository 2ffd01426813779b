// The one record of the engine, which main owns and every command works on.
#pragma once

#include <cstdio>
#include <string_view>

#include "position/record.h"
#include "search/records.h"
#include "search/statistics.h"

constexpr int MAX_SEARCHMOVES = 15;

// The parameters of the last "go". Only the clocks and the increments have an effect.
struct SearchLimits {
    int wtime;
    int btime;
    int winc;
    int binc;
    int movestogo;
    int mate;
    int depth;
    int nodes;
    int movetime;
    std::array<Move, MAX_SEARCHMOVES> searchmoves;  // ends with MOVE_NULL
};

// The three flags are stored and have no effect.
struct EngineOptions {
    bool null_move;
    bool own_book;
    bool show_current_line;
    int multi_pv;
    CastlingNotation fen_export;  // of the moves that the search prints
    int hash_size;                // megabytes
};

// 128 KiB, and a CR and an LF to end it.
constexpr std::size_t INPUT_LINE_SIZE = 128 * 1024 + 2;

struct InputReader {
    std::array<char, 4096> buffer;
    std::string_view unread;  // the part of `buffer` that no line has taken yet
    bool ended;

    std::array<char, INPUT_LINE_SIZE> line;  // the line read last
    std::size_t line_length;
    bool put_back;
};

// About two megabytes: keep it off the stack.
struct EngineState {
    Position position;
    SearchState search;
    SearchStatistics statistics;
    std::array<VariationLine, MAX_MULTIPV> lines;
    SearchLimits limits;
    bool ponder;    // the clock does not run until "ponderhit"
    bool infinite;  // the clock does not run at all
    bool debug;
    bool stop;       // no search runs, or the one that runs is to end
    bool searching;  // "go" has not returned yet, whatever `stop` says
    bool new_game;
    EngineOptions options;
    std::FILE* log_file;  // null if it could not be opened
    InputReader input;
};
