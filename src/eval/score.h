// Scores are centipawns for the side to move, with the mates at both ends of the range.
#pragma once

constexpr int DRAW_VALUE = 0;
constexpr int MATE_VALUE = 32767;
constexpr int MATE_THRESHOLD = 32667;  // scores at or beyond it are mates
constexpr int VALUE_NONE = -32768;     // no score

constexpr int MatedAt(int ply) { return ply - MATE_VALUE; }
constexpr bool IsMateScore(int score) {
    return score >= MATE_THRESHOLD || score <= -MATE_THRESHOLD;
}

// Full moves to the mate, negative for the side that is mated.
constexpr int MovesToMate(int score) {
    return score > 0 ? (MATE_VALUE + 1 - score) / 2 : -((MATE_VALUE + score) / 2);
}
