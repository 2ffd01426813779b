#include "platform/system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <thread>

// On Windows, Ctrl-C aborts a console read. Under Wine it does not, so the test aborts one itself.
TEST(WindowsInput, AnAbortedReadIsNotTheEnd) {
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 0));
    SetStdHandle(STD_INPUT_HANDLE, read_end);

    std::thread typist([&] {
        while (CancelIoEx(read_end, nullptr) == FALSE) SwitchToThread();
        DWORD written = 0;
        WriteFile(write_end, "go", 2, &written, nullptr);
    });
    std::array<char, 8> buffer{};
    EXPECT_EQ(ReadStandardInput(buffer), 2U);
    typist.join();
}
