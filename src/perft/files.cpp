/*
 * Opens and closes the streams of the test modes in pairs. OpenSuiteFiles hands over both files or
 * neither, and what it hands over has to go once through CloseSuiteFiles. Errors during reading or
 * writing stay recorded in the streams and are reported at the close.
 */
#include "perft/files.h"

#include "platform/system.h"

namespace {

void ReportFailure(const char* action, const char* name) {
    std::fprintf(stderr, "Could not %s file: %s\n", action, name);
}

std::FILE* OpenInput(const char* name) {
    if (std::FILE* file = std::fopen(name, "r")) {
        // A directory opens without complaint; only reading from it fails.
        std::ungetc(std::fgetc(file), file);
        // An empty file passes, since reaching the end is no error and pushing EOF back does
        // nothing.
        if (std::ferror(file) == 0) return file;
        std::fclose(file);
    }
    ReportFailure("open", name);
    return nullptr;
}

}  // namespace

std::FILE* OpenOutput(const char* name) {
    std::FILE* file = std::fopen(name, "w");
    if (file == nullptr) ReportFailure("open", name);
    return file;
}

bool CloseOutput(std::FILE* file, const char* name) {
    const bool failed_earlier = std::ferror(file) != 0;
    if (std::fclose(file) == 0 && !failed_earlier) return true;
    ReportFailure("write", name);
    return false;
}

std::optional<SuiteFiles> OpenSuiteFiles(const char* input_name, const char* output_name) {
    std::FILE* input = OpenInput(input_name);
    if (input == nullptr) return std::nullopt;
    // Must come before OpenOutput, whose mode "w" would empty the suite.
    if (IsSameFile(input, output_name)) {
        std::fprintf(stderr, "Input and output are the same file: %s\n", output_name);
    } else if (std::FILE* output = OpenOutput(output_name)) {
        return SuiteFiles{input_name, output_name, input, output};
    }
    std::fclose(input);
    return std::nullopt;
}

bool CloseSuiteFiles(const SuiteFiles& files) {
    const bool read = std::ferror(files.input) == 0;
    if (!read) ReportFailure("read", files.input_name);
    std::fclose(files.input);
    // CloseOutput stands first so that it runs even after a failed read.
    return CloseOutput(files.output, files.output_name) && read;
}
