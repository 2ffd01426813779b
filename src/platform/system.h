// What the engine needs from the operating system. The build picks linux/ or windows/.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>

// Has no meaningful origin and wraps around: only differences count.
std::uint32_t GetMilliseconds();

// Whether standard input has something to read, or has ended. Never waits.
bool IsInputWaiting();

// Waits for standard input and returns the number of bytes read; 0 at the end or on an error.
std::size_t ReadStandardInput(std::span<char> buffer);

// Whether the path leads to the open file, under whatever name.
bool IsSameFile(std::FILE* file, const char* path);

// Uninitialised memory that starts on a cache line, or null.
void* AllocateTable(std::size_t size);
void FreeTable(void* table);
