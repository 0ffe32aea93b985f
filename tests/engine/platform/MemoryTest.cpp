#include "engine/platform/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "support/ProcessMemory.h"

using namespace engine;

namespace {

// The address sanitizer keeps freed memory aside on purpose, with an allocator of its own.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST(Memory, WhatAScenePlayingOnFreesGoesBackToTheSystemWithinMoments) {
    constexpr int kBlockCount = 10'000;
    constexpr std::size_t kBlockSize = 4000;
    std::vector<std::unique_ptr<char[]>> blocks(kBlockCount);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlockSize);
        std::memset(block.get(), 1, kBlockSize);
    }
    // Something still in use above the freed blocks keeps the allocator from giving them back by itself.
    const auto stillInUse = std::make_unique<char[]>(kBlockSize);
    const double full = ResidentMb();
    blocks.clear();
    ASSERT_GT(ResidentMb(), full - 10.0) << "the allocator gave the blocks back at once";

    const Memory::PageReturner returner(std::chrono::milliseconds(20));
    for (int wait = 0; wait < 100 && ResidentMb() > full - 30.0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LT(ResidentMb(), full - 30.0);
}
#endif

}  // namespace
