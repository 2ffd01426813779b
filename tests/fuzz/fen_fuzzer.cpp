// Whatever the FEN reader accepts can be played from, evaluated, written and read again.

#include "eval/evaluate.h"
#include "harness.h"
#include "position/fen.h"

void Fuzz(std::string_view data, EngineState& state) {
    Position& position = state.position;
    const FenText before = GetFenString(position);
    const auto consumed = SetPosition(position, data);
    const FenText after = GetFenString(position);
    if (!consumed) {
        Require(after == before);
        return;
    }
    Require(*consumed <= data.size());
    Walk(position, 2);
    Evaluate(position, state.statistics);

    const Key key = position.hash_key;
    Require(SetPosition(position, after.data()) && position.hash_key == key);
}
