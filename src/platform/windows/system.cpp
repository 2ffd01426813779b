#include "platform/system.h"

#include <io.h>
#include <malloc.h>
#include <windows.h>

namespace {

// Such events would look like typing.
constexpr DWORD CONSOLE_INPUT_MODE_CLEAR = ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT;

bool InputInitialised = false;
HANDLE StdinHandle = nullptr;
bool StdinIsPipe = false;  // or a file: anything but a console

void InitialiseInput() {
    InputInitialised = true;
    StdinHandle = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    StdinIsPipe = GetConsoleMode(StdinHandle, &mode) == FALSE;
    if (StdinIsPipe) return;
    SetConsoleMode(StdinHandle, mode & ~CONSOLE_INPUT_MODE_CLEAR);
    FlushConsoleInputBuffer(StdinHandle);
}

}  // namespace

std::uint32_t GetMilliseconds() { return GetTickCount(); }

bool IsInputWaiting() {
    if (!InputInitialised) InitialiseInput();
    DWORD count = 0;
    if (StdinIsPipe) {
        // The call fails for a file and for a closed pipe, and reading neither of them waits.
        return PeekNamedPipe(StdinHandle, nullptr, 0, nullptr, &count, nullptr) == FALSE ||
               count > 0;
    }
    // A single event is just the release of the Enter key that ended the last line.
    GetNumberOfConsoleInputEvents(StdinHandle, &count);
    return count > 1;
}

std::size_t ReadStandardInput(std::span<char> buffer) {
    for (;;) {
        DWORD count = 0;
        SetLastError(ERROR_SUCCESS);
        ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer.data(), DWORD(buffer.size()), &count,
                 nullptr);

        // Ctrl-C cuts a console read short; that is not the end of input.
        if (count > 0 || GetLastError() != ERROR_OPERATION_ABORTED) return count;
    }
}

bool IsSameFile(std::FILE* file, const char* path) {
    HANDLE other = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               0, nullptr);
    if (other == INVALID_HANDLE_VALUE) return false;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the runtime hands its handles out as integers
    auto* const own = HANDLE(_get_osfhandle(_fileno(file)));
    BY_HANDLE_FILE_INFORMATION opened{};
    BY_HANDLE_FILE_INFORMATION named{};
    const bool known = GetFileInformationByHandle(own, &opened) != FALSE &&
                       GetFileInformationByHandle(other, &named) != FALSE;
    CloseHandle(other);
    return known && opened.dwVolumeSerialNumber == named.dwVolumeSerialNumber &&
           opened.nFileIndexHigh == named.nFileIndexHigh &&
           opened.nFileIndexLow == named.nFileIndexLow;
}

void* AllocateTable(std::size_t size) {
    constexpr std::size_t CACHE_LINE_SIZE = 64;
    return _aligned_malloc(size, CACHE_LINE_SIZE);
}

void FreeTable(void* table) { _aligned_free(table); }
