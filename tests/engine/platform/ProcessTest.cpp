#include "engine/platform/Process.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <stdexcept>
#include <thread>

using namespace engine;

namespace {

// An exception that nothing caught ended the game with the library's own words and an abort.
TEST(ProcessDeathTest, AnExceptionThatReachesTheTopOfAThreadEndsTheGameInOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto throwing = [] {
        Process::EndOnUncaughtExceptions();
        std::thread([] {
            throw std::filesystem::filesystem_error("cannot list",
                                                    std::make_error_code(std::errc::too_many_files_open));
        }).join();
    };
    EXPECT_EXIT(throwing(), testing::ExitedWithCode(EXIT_FAILURE),
                "^\\[error\\] The game stops: std::filesystem::filesystem_error: filesystem error: cannot list: Too "
                "many open files\n$");
}

}  // namespace
