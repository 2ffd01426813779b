#include "platform/system.h"

#include <sys/mman.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

std::uint32_t GetMilliseconds() {
    timeval now;
    gettimeofday(&now, nullptr);
    return std::uint32_t(now.tv_sec) * 1000 + std::uint32_t(now.tv_usec) / 1000;
}

// An error counts as input too: the read that follows takes it for the end.
bool IsInputWaiting() {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(STDIN_FILENO, &readable);
    timeval no_wait{};
    return select(STDIN_FILENO + 1, &readable, nullptr, nullptr, &no_wait) != 0;
}

std::size_t ReadStandardInput(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count >= 0) return count;
        if (errno != EINTR) return 0;
    }
}

bool IsSameFile(std::FILE* file, const char* path) {
    struct stat opened {};
    struct stat named {};
    return fstat(fileno(file), &opened) == 0 && stat(path, &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// With small pages, nearly every probe of a large table would miss the address cache as well as
// the data cache. The advice is only that: the table works without it.
void* AllocateTable(std::size_t size) {
    constexpr std::size_t HUGE_PAGE_SIZE = 2 << 20;
    void* table = nullptr;
    if (posix_memalign(&table, HUGE_PAGE_SIZE, size) != 0) return nullptr;
    madvise(table, size, MADV_HUGEPAGE);
    return table;
}

void FreeTable(void* table) { std::free(table); }
