// Positions, moves and texts for the tests.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "position/movegenerator.h"

using Strings = std::vector<std::string>;

inline const std::string START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
inline const std::string CASTLING_FEN = "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1";

// Sets up the one position that all tests share. The FEN must be accepted.
Position& Load(const std::string& fen);

// From square names: "a1 h8".
Bitboard Squares(const std::string& names);

std::vector<Move> LegalMoves(const Position& position);

// The move's text without its trailing blank.
std::string Name(Move move, const Position& position,
                 CastlingNotation notation = NOTATION_SHREDDER);

// Makes the moves up to the first illegal one, and returns whether there was none.
testing::AssertionResult Play(Position& position, const Strings& moves);

Strings Words(const std::string& text);
Strings Lines(const std::string& text);
std::string Repeat(const std::string& text, int count);

// Replaces every match of a regular expression.
std::string Replace(const std::string& text, const char* pattern, const char* replacement);

// In text mode.
std::string ReadText(const std::string& path);

// Byte for byte.
void WriteText(const std::string& path, const std::string& text);

// What PrintPosition draws.
std::string Picture(const Position& position);
