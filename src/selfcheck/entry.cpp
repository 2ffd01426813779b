// The entry of torvik-win-x86: unbuffered standard streams, and an interrupt ends nothing.

#include <csignal>
#include <cstdio>

#include "platform/program.h"

namespace {

// The runtime goes back to the default before it calls a handler, so this one renews itself.
void catch_sigint(int signal_number) { std::signal(signal_number, catch_sigint); }

}  // namespace

const bool UNBUFFERED_INPUT = true;

void PrepareProcess() {
    for (std::FILE* stream : {stdout, stdin}) std::setbuf(stream, nullptr);
    for (std::FILE* stream : {stdout, stdin}) std::setvbuf(stream, nullptr, _IONBF, 0);
    RenewInterruptHandler();
}

void RenewInterruptHandler() { std::signal(SIGINT, catch_sigint); }
