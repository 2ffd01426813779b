/*
 * Talks to the engine through its pipes. Send writes commands, ReadLine fetches single lines, and
 * ReadUntil and Ask build on it to collect whole answers. Finish ends the conversation and closes
 * both streams, so a process can't be used after it. The last functions pick lines out of a
 * search's output and replay their moves on a position.
 */
#include "support/engine.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "position/position.h"

namespace {

// An empty line gives an empty string; nullopt means that the output ended with nothing left. A
// last line without a break is still returned.
std::optional<std::string> TryReadLine(const Process& process) {
    std::string line;
    for (int c = std::fgetc(process.output); c != '\n'; c = std::fgetc(process.output)) {
        if (c == EOF) return line.empty() ? std::nullopt : std::optional(line);
        line += char(c);
    }
    return line;
}

void ExpectLegalLine(const Strings& moves, Position& position) {
    // Undoing by count brings the position back even if Play stopped at an illegal move halfway.
    const int start = position.halfmove_count;
    EXPECT_FALSE(moves.empty());
    EXPECT_TRUE(Play(position, moves));
    while (position.halfmove_count > start) UnsetMove(position);
}

}  // namespace

Process StartEngine() {
    const Process engine = StartProcess({PROGRAM_PATH});
    Send(engine, "uci");
    ReadUntil(engine, "uciok");
    return engine;
}

void Send(const Process& process, const std::string& lines) {
    const std::string text = lines + '\n';
    std::fwrite(text.data(), 1, text.size(), process.input);
    // Without the flush the commands could stay in our buffer while both sides wait.
    std::fflush(process.input);
}

std::string ReadLine(const Process& process) {
    if (const auto line = TryReadLine(process)) return *line;
    const Outcome outcome = Finish(process);
    ADD_FAILURE() << "The program ended with status " << outcome.status << "\n" << outcome.errors;
    std::exit(EXIT_FAILURE);
}

Strings ReadUntil(const Process& process, const std::string& prefix) {
    Strings lines = {ReadLine(process)};
    while (!lines.back().starts_with(prefix)) lines.push_back(ReadLine(process));
    return lines;
}

std::string Ask(const Process& engine, const std::string& commands) {
    Send(engine, commands + "\nisready");
    std::string output;
    for (auto line = ReadLine(engine); line != "readyok"; line = ReadLine(engine))
        output += line + '\n';
    return output;
}

Outcome Finish(const Process& process) {
    // The order matters: closing the input lets the child see its end, draining the output keeps
    // it from blocking on a full pipe, and the error file is complete only once it has exited.
    std::fclose(process.input);
    std::string output;
    while (const auto line = TryReadLine(process)) output += *line + '\n';
    std::fclose(process.output);
    const int status = WaitForExit(process);
    return {status, output, ReadText(ERROR_FILE)};
}

Outcome RunProgram(const Strings& arguments, const std::string& input) {
    Strings command = arguments;
    command.insert(command.begin(), PROGRAM_PATH);
    WriteText("stdin.txt", input);
    return Finish(StartProcess(command, "stdin.txt"));
}

Strings Select(const Strings& lines, const std::string& prefix) {
    Strings selected = lines;
    std::erase_if(selected, [&](const std::string& line) { return !line.starts_with(prefix); });
    return selected;
}

ScoreLine ParseScoreLine(const std::string& line) {
    const Strings words = Words(line);
    // In "info score cp 17 ..." words 2 and 3 give "cp 17"; the moves start 4 characters after the
    // start of " pv ". A line that is too short makes at() throw.
    return {words.at(2) + ' ' + words.at(3), std::stoi(words.at(5)), words.at(7),
            Words(line.substr(line.find(" pv ") + 4))};
}

std::string CheckSearchOutput(const Strings& output, Position& position) {
    for (const std::string& line : Select(output, "info score")) {
        ExpectLegalLine(ParseScoreLine(line).moves, position);
    }
    const Strings answers = Select(output, "bestmove ");
    EXPECT_THAT(answers, testing::SizeIs(1));
    // "bestmove e2e4 ponder e7e5" leaves two moves, played in turn, so the second must be legal as
    // a reply to the first.
    const Strings moves = Words(Replace(answers.at(0), "bestmove|ponder", ""));
    ExpectLegalLine(moves, position);
    return moves.at(0);
}
