/*
 * Supplies the tests with positions, moves and texts. Load refills one static position, so
 * references from earlier calls show the new one too. Play changes the position it is given, and
 * Picture goes through a file in the current folder.
 */
#include "support/fixtures.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "position/fen.h"
#include "position/move.h"
#include "position/position.h"
#include "position/print.h"

Position& Load(const std::string& fen) {
    static Position position;
    EXPECT_TRUE(SetPosition(position, fen)) << fen;
    return position;
}

Bitboard Squares(const std::string& names) {
    Bitboard set = 0;
    // Names are read as two characters, and repeated ones merge.
    for (const std::string& name : Words(names)) set |= Bit(ReadSquare(name[0], name[1]));
    return set;
}

std::vector<Move> LegalMoves(const Position& position) {
    MoveStorage storage;
    std::vector<Move> moves;
    for (const MoveListEntry& entry : ListLegalMoves(position, storage)) {
        moves.push_back(entry.move);
    }
    return moves;
}

std::string Name(Move move, const Position& position, CastlingNotation notation) {
    const std::string text = MoveToString(move, position, notation).data();
    // Without a blank, find gives npos and the whole text is kept.
    return text.substr(0, text.find(' '));
}

testing::AssertionResult Play(Position& position, const Strings& moves) {
    for (const std::string& text : moves) {
        // The text is read against the current position, so each move has to be made before the
        // next is converted. On failure the earlier moves stay made, and undoing them is left to
        // the caller.
        const Move move = CoordinatesToNumeric(text, position);
        if (!IsLegal(move, position)) {
            return testing::AssertionFailure() << text << " in " << GetFenString(position).data();
        }
        SetMove(position, move);
    }
    return testing::AssertionSuccess();
}

Strings Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Strings Lines(const std::string& text) {
    std::istringstream stream(text);
    Strings lines;
    // Empty lines are kept, but a final break adds none: "a\n\nb\n" gives "a", "" and "b".
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::string Replace(const std::string& text, const char* pattern, const char* replacement) {
    return std::regex_replace(text, std::regex(pattern), replacement);
}

std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << text;
}

std::string Picture(const Position& position) {
    std::FILE* file = std::fopen("picture.txt", "w");
    PrintPosition(file, position);
    // Closing writes out the buffer, which must happen before the file is read.
    std::fclose(file);
    return ReadText("picture.txt");
}
