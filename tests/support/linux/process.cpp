/*
 * Forks a child with pipes or a file on its standard streams, and later collects its status.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

Process StartProcess(const std::vector<std::string>& command, const char* input_file) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    std::array<int, 2> input{};
    std::array<int, 2> output{};
    // The flag closes the child's spare pipe ends at execv; the copies dup2 makes stay open.
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
        dup2(input_file != nullptr ? open(input_file, O_RDONLY) : input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        dup2(creat(ERROR_FILE, 0644), STDERR_FILENO);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(input[0]);
    // While this copy were open, reading the output would never reach its end.
    close(output[1]);
    return {child, fdopen(input[1], "w"), fdopen(output[0], "r")};
}

int WaitForExit(const Process& process) {
    int status = 0;
    waitpid(pid_t(process.handle), &status, 0);
    // Death by signal 11 gives -11, distinct from exit codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
