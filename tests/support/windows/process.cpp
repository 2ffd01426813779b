/*
 * Starts a child with inheritable handles as its standard streams and wraps our pipe ends as C
 * files. WaitForExit takes the process handle kept in Process and closes it, so it may be called
 * once per child.
 */
#include "support/process.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>

namespace {

// Hands our end of a pipe to the C runtime, and keeps it from the child.
std::FILE* Adopt(HANDLE end, int flags, const char* mode) {
    // CreatePipe made both ends inheritable. A child holding the write end of its own input would
    // never see that input end.
    SetHandleInformation(end, HANDLE_FLAG_INHERIT, 0);
    return _fdopen(_open_osfhandle(std::intptr_t(end), flags), mode);
}

}  // namespace

Process StartProcess(const std::vector<std::string>& command, const char* input_file) {
    std::string command_line;
    // The quotes keep a path with blanks in one piece.
    for (const std::string& word : command) command_line += '"' + word + "\" ";

    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const auto open_file = [&](const char* name, DWORD access, DWORD creation) {
        return CreateFileA(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, creation,
                           0, nullptr);
    };
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdError = open_file(ERROR_FILE, GENERIC_WRITE, CREATE_ALWAYS);
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    CreatePipe(&start.hStdInput, &input, &inherited, 0);
    CreatePipe(&output, &start.hStdOutput, &inherited, 0);
    if (input_file != nullptr) {
        // The file replaces the pipe's read end, so nobody reads what is written to process.input.
        CloseHandle(start.hStdInput);
        start.hStdInput = open_file(input_file, GENERIC_READ, OPEN_EXISTING);
    }
    Process process = {0, Adopt(input, _O_BINARY, "wb"), Adopt(output, _O_RDONLY | _O_TEXT, "rt")};

    PROCESS_INFORMATION child{};
    if (CreateProcessA(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &start, &child) == FALSE) {
        std::abort();
    }
    // Our copies must go once the child has its own; an open hStdOutput here would keep the output
    // from ever ending.
    for (HANDLE handle : {start.hStdInput, start.hStdOutput, start.hStdError, child.hThread}) {
        CloseHandle(handle);
    }
    process.handle = std::intptr_t(child.hProcess);
    return process;
}

int WaitForExit(const Process& process) {
    auto* const child = HANDLE(process.handle);  // NOLINT(performance-no-int-to-ptr)
    DWORD status = 0;
    WaitForSingleObject(child, INFINITE);
    GetExitCodeProcess(child, &status);
    CloseHandle(child);
    return int(status);
}
