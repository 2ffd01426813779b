#include <gtest/gtest.h>

#include <filesystem>

#include "bitboard/bitboard.h"
#include "bitboard/hashing.h"
#include "eval/evalcache.h"
#include "eval/pawnhash.h"

namespace {

// Every test runs in an empty folder of its own, where its files can be looked at afterwards.
struct FreshFolder : testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        const auto folder =
            std::filesystem::path(WORK_FOLDER) / test.test_suite_name() / test.name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshFolder);
    InitBitboards();
    InitHashkeys();
    InitEvaluationCache();
    InitPawnHashtable();
    return RUN_ALL_TESTS();
}
