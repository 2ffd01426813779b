// A FEN and then words: each that reads as a legal move is made, and reads back from its own text.

#include "engine/util.h"
#include "harness.h"
#include "position/fen.h"
#include "position/move.h"
#include "position/position.h"

void Fuzz(std::string_view data, EngineState& state) {
    Position& position = state.position;
    if (const auto consumed = SetPosition(position, data)) {
        data.remove_prefix(*consumed);
    } else {
        SetStartingPosition(position);
    }
    // Whole, for the bytes that cannot be part of a word.
    CoordinatesToNumeric(data, position);

    for (auto word = NextToken(data); !word.empty(); word = NextToken(data)) {
        const Move move = CoordinatesToNumeric(word, position);
        if (!IsLegal(move, position)) continue;
        const MoveText text = MoveToString(move, position, NOTATION_SHREDDER);
        std::string_view written = text.data();
        Require(CoordinatesToNumeric(NextToken(written), position) == move);
        SetMove(position, move);
        Walk(position, 0);
    }
}
