// Drives the real program. Nothing here waits for a time, only for output.
#pragma once

#include "support/fixtures.h"
#include "support/process.h"

// The last line of the statistics that follow a best move.
inline const std::string END_OF_SEARCH = "info string Cutoff rate";

// Starts the program and goes through the handshake.
Process StartEngine();

// In one write, with a line break at the end.
void Send(const Process& process, const std::string& lines);

// The next line, without its line break. Ends the test program if the output has ended.
std::string ReadLine(const Process& process);

// The lines up to and including the first that starts with the prefix.
Strings ReadUntil(const Process& process, const std::string& prefix);

// Sends the commands and an "isready", and returns the output before its answer.
std::string Ask(const Process& engine, const std::string& commands);

struct Outcome {
    int status;
    std::string output;  // what had not been read yet
    std::string errors;
};

// Closes the input and waits for the end.
Outcome Finish(const Process& process);

// Runs the program with these arguments, and with a file of this text as its input.
Outcome RunProgram(const Strings& arguments, const std::string& input = "");

// The lines that start with the prefix.
Strings Select(const Strings& lines, const std::string& prefix);

struct ScoreLine {
    std::string score;  // "cp 17" or "mate 4"
    int depth;
    std::string nodes;
    Strings moves;
};

ScoreLine ParseScoreLine(const std::string& line);

// Expects one "bestmove", and it, its ponder move and every line to be legal. Returns the move.
std::string CheckSearchOutput(const Strings& output, Position& position);
