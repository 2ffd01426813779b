#include "harness.h"

#include <cstdlib>

#include "bitboard/attack.h"
#include "bitboard/hashing.h"
#include "engine/engine.h"
#include "engine/poll.h"
#include "platform/system.h"
#include "position/position.h"
#include "selfcheck/checks.h"

namespace {

EngineState State;
std::string_view StandardInput;
std::uint32_t Clock;

}  // namespace

// Time flies: each reading is a day later, and brings a running search close to its next poll.
std::uint32_t GetMilliseconds() {
    State.search.nodes |= POLL_MASK - 31;
    return Clock += 24 * 60 * 60 * 1000;
}

bool IsInputWaiting() { return true; }

std::size_t ReadStandardInput(std::span<char> buffer) {
    const std::size_t count = StandardInput.copy(buffer.data(), buffer.size());
    StandardInput.remove_prefix(count);
    return count;
}

bool IsSameFile(std::FILE* /*file*/, const char* /*path*/) { return false; }

// Large tables fail, which is quick and also tries the engine without one.
void* AllocateTable(std::size_t size) { return size <= 2 << 20 ? std::malloc(size) : nullptr; }

void FreeTable(void* table) { std::free(table); }

void Require(bool condition) {
    if (!condition) std::abort();
}

void Walk(Position& position, int depth) {
    Require(CheckPosition(position) && !IsKingAttacked(Opponent(position.side_to_move), position));
    if (depth == 0) return;
    MoveStorage storage;
    for (const MoveListEntry& entry : ListLegalMoves(position, storage)) {
        StaticExchangeEvaluation(entry.move, position);
        SetMove(position, entry.move);
        Walk(position, depth - 1);
        UnsetMove(position);
    }
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    InitBitboards();
    InitHashkeys();
    InitEngine(State);
    if (State.log_file != nullptr) std::fclose(State.log_file);
    State.log_file = std::fopen("/dev/null", "w");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    StandardInput = {data, size};
    Fuzz(StandardInput, State);
    return 0;
}
