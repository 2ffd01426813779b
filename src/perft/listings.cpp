/*
 * Prints generated moves for a person to check by eye. ListMoves goes through a suite and writes
 * each valid case to the output file and to standard output, while the two recursive listings walk
 * the tree below one position and write to one stream. They keep their lists in the shared perft
 * stack, so a child has to be called with ply + 1, and each SetMove is undone before the next
 * entry is used.
 */
#include "perft/listings.h"

#include "bitboard/attack.h"
#include "perft/suite.h"
#include "position/move.h"
#include "position/position.h"
#include "position/print.h"
#include "search/ordering.h"

namespace {

constexpr int ESCAPES_WIDTH = 48;

MoveText Spell(Move move, const Position& position) {
    return MoveToString(move, position, position.castling_notation);
}

void PrintScoredMoves(std::FILE* stream, int case_number, const MoveGenerator& generator) {
    const Position& position = *generator.position;
    PrintPosition(stream, position);
    PrintRule(stream, "\n ", CASE_WIDTH);
    std::fprintf(stream, "   Test Case %d:\n\n", case_number);
    int number = 0;
    for (const auto& [move, score] : Entries(generator)) {
        std::fprintf(stream, "%2d: %7s Value = %5d SEE = %4d\n", ++number,
                     Spell(move, position).data(), score, StaticExchangeEvaluation(move, position));
    }
    PrintRule(stream, "\n ", CASE_WIDTH);
}

bool IsEpCandidate(Move move, const Position& position) {
    // Asked before the move is made, so the side to move is still the one that pushes.
    const Bitboard enemy_pawns = position.bitboards[Opponent(position.side_to_move)][PAWN];
    return IsDoublePush(move) && (Beside(Bit(Destination(move))) & enemy_pawns) != 0;
}

}  // namespace

bool ListMoves(const char* input_name, const char* output_name, Position& position) {
    const auto files = OpenSuiteFiles(input_name, output_name);
    if (!files) return false;
    bool all_valid = true;
    for (TestCase test; ReadTestCase(*files, test, position);) {
        // An invalid case is left out of the listing but still makes the final result false.
        all_valid = all_valid && test.valid;
        if (!test.valid) continue;
        PlyInfo node{};
        node.generator = GeneratePerftMoves(0, position);
        SortMoves(node);
        PrintScoredMoves(files->output, test.number, node.generator);
        PrintScoredMoves(stdout, test.number, node.generator);
    }
    // The files are closed first, whatever all_valid says.
    return CloseSuiteFiles(*files) && all_valid;
}

void ListCheckEscapes(int depth, int ply, Position& position, std::FILE* stream) {
    const auto entries = Entries(GeneratePerftMoves(ply, position));
    // A mate is printed too, with no moves under it.
    if (position.in_check) {
        PrintPosition(stream, position);
        for (const MoveListEntry& entry : entries) {
            std::fprintf(stream, "   %s\n", Spell(entry.move, position).data());
        }
        PrintRule(stream, "\n", ESCAPES_WIDTH);
    }
    // From ply 0 with depth 20, the last call has ply 19, the last index of PerftStatsTable.
    if (depth <= 1) return;
    for (const MoveListEntry& entry : entries) {
        SetMove(position, entry.move);
        ListCheckEscapes(depth - 1, ply + 1, position, stream);
        UnsetMove(position);
    }
}

void ListEpCandidates(int depth, int ply, Position& position, std::FILE* stream) {
    for (const MoveListEntry& entry : Entries(GeneratePerftMoves(ply, position))) {
        if (IsEpCandidate(entry.move, position)) {
            PrintPosition(stream, position);
            std::fprintf(stream, "\n %s %s\n", Spell(entry.move, position).data(),
                         (entry.move & MOVE_EP_FLAG) != 0 ? "ep possible" : "ep impossible");
        }
        // Not a return: at the last ply the remaining moves still have to be examined.
        if (depth <= 1) continue;
        SetMove(position, entry.move);
        ListEpCandidates(depth - 1, ply + 1, position, stream);
        UnsetMove(position);
    }
}
