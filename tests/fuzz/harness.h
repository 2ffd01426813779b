// What the fuzzers share. harness.cpp also stands in for the operating system.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/state.h"

// Each fuzzer defines this. The same bytes are also waiting on standard input.
void Fuzz(std::string_view data, EngineState& state);

// Ends the run with a finding unless the condition holds.
void Require(bool condition);

// Makes every move to the given depth, and requires each position on the way to be sound.
void Walk(Position& position, int depth);
