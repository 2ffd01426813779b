// Legal move generation. No move is ever made to find out whether it is legal.
// The order of the moves breaks ties in the search, so changing it changes the node counts.
#pragma once

#include <climits>
#include <span>

#include "bitboard/bitboard.h"
#include "position/record.h"

// No position has more moves: a king has 8 steps and 2 castlings, any other piece at most the 27
// moves of a queen, and SetPosition refuses more than MAX_PIECES of a colour.
constexpr int MAX_MOVES = 10 + 27 * (MAX_PIECES - 1);

struct MoveListEntry {
    Move move;
    int score;  // written by the move ordering, not by the generators
};

// An entry that has been handed out or dropped.
constexpr MoveListEntry SPENT_ENTRY = {MOVE_NULL, INT_MIN};

struct MoveGenerator {
    MoveListEntry* first;
    MoveListEntry* last;  // one past the last move
    Bitboard pinned;
    const Position* position;
};

// The rank on which a colour's pawns promote, and the one from which they capture en passant.
inline constexpr PerColour<Bitboard> PromotionRank = {Rank(8), Rank(1)};
inline constexpr PerColour<Bitboard> EnPassantRank = {Rank(5), Rank(4)};

// Starts an empty list at `storage`, which must have room for MAX_MOVES entries.
void InitGenerator(MoveGenerator& generator, MoveListEntry* storage, const Position& position);

// All legal moves: the evasions when in check, otherwise the captures and then the rest.
void GenerateMoves(MoveGenerator& generator);

// Only in check: king captures, captures of the checker, interpositions, quiet king moves.
void GenerateLegalEscapes(MoveGenerator& generator);

// Only when not in check: the pawn pushes that promote, then all captures.
void GenerateQuiescenceMoves(MoveGenerator& generator);

inline std::span<MoveListEntry> Entries(const MoveGenerator& generator) {
    return {generator.first, generator.last};
}

// Hands out the entry with the highest score, the earliest among equals; SPENT_ENTRY at the end.
MoveListEntry NextMove(MoveGenerator& generator);

// MOVE_EP_FLAG if an enemy pawn could take this double push of the side to move, otherwise 0.
Move EnPassantFlag(const Position& position, Square destination);

using MoveStorage = std::array<MoveListEntry, MAX_MOVES>;

// The legal moves in the order generated, for a caller that needs no shared stack.
std::span<MoveListEntry> ListLegalMoves(const Position& position, MoveStorage& storage);

// For moves from outside; too slow for the search.
bool IsLegal(Move move, const Position& position);
