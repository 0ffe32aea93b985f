#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <memory>
#include <thread>

using namespace engine;

namespace {

// With the threads joined one at a time, the others went on taking jobs from the queue while the first was joined.
TEST(Workers, AJobThatHasNotBegunWhenTheyStopIsDroppedAtOnceAndNeverStarts) {
    constexpr int kThreads = 3;
    std::latch underWay(kThreads);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::promise<void> dropped;
    std::atomic<bool> hasStarted = false;
    Workers workers(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        workers.Add([&underWay, released] {
            underWay.count_down();
            released.wait();
        });
    }
    underWay.wait();

    // What the waiting job holds goes when the job is dropped.
    workers.Add([held = std::shared_ptr<void>(nullptr, [&dropped](void*) { dropped.set_value(); }), &hasStarted] {
        hasStarted = true;
    });

    std::jthread stopping([&workers] { workers.Stop(); });
    const bool isDropped = dropped.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(isDropped) << "the job that had not begun was kept while those under way went on";
    release.set_value();
    stopping.join();
    EXPECT_FALSE(hasStarted) << "a job began after the workers were told to stop";
}

}  // namespace
