// A child process on real pipes, made the way an interface on this system would make them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The child's standard error goes to this file.
inline constexpr const char* ERROR_FILE = "stderr.txt";

struct Process {
    std::intptr_t handle;
    std::FILE* input;   // binary; leads nowhere if the child reads a file
    std::FILE* output;  // text
};

Process StartProcess(const std::vector<std::string>& command, const char* input_file = nullptr);

// Waits for the child to end, and returns its exit status.
int WaitForExit(const Process& process);
