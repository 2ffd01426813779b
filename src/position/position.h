// Setting a position up, and making and unmaking moves on it.
#pragma once

#include "position/record.h"

void SetStartingPosition(Position& position);

// Setting up by hand takes three steps: clear the board; place the pieces and fill in side, rights
// and counters; complete the position, which derives keys, sums and check and empties the history.
void ClearBoard(Position& position);
void PlacePiece(Position& position, Colour side, PieceType type, Square square);
void CompletePosition(Position& position);

// From scratch, what SetMove keeps up to date.
int CalculatePieceOnSquareValue(const Position& position, Colour side);
int CalculateMaterial(const Position& position, Colour side);
Key CalculatePositionKey(const Position& position);
Key CalculatePawnKey(const Position& position);

// The move must be legal or MOVE_NULL, and the history must have room for it.
void SetMove(Position& position, Move move);

// The key after the move, quickly and for prefetching only: it is wrong for the few moves that
// castle, promote, give up a right to castle or have to do with en passant.
Key GuessKeyAfter(const Position& position, Move move);

// Takes back the last move. Its history record stays as it is.
void UnsetMove(Position& position);
