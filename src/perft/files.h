// The files of the test modes. Every failure is reported on standard error.
#pragma once

#include <cstdio>
#include <optional>

// Creates or empties the file; null on failure.
std::FILE* OpenOutput(const char* name);

// Returns whether all that was written has arrived.
bool CloseOutput(std::FILE* file, const char* name);

struct SuiteFiles {
    const char* input_name;
    const char* output_name;
    std::FILE* input;
    std::FILE* output;
};

// Touches the output only once the input has proved readable and to be another file.
std::optional<SuiteFiles> OpenSuiteFiles(const char* input_name, const char* output_name);

// Returns whether every read and write succeeded.
bool CloseSuiteFiles(const SuiteFiles& files);
