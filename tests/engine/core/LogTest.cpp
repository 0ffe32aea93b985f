#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/LogCapture.h"

using namespace engine;

namespace {

/// Threads that log at once, as the workers and the writer of the saves do beside the main thread, until told to stop
/// and at least a few thousand lines each.
class Loggers {
public:
    static constexpr int kWarningEvery = 100;

    Loggers() {
        for (int thread = 0; thread < kThreads; ++thread) {
            m_threads.emplace_back([this, thread] {
                for (int line = 0; line < kLeast || m_isGoing; ++line) {
                    Log::Info("Test", "line {}", line % 20);
                    if (line % kWarningEvery == 0) Log::Warning("thread {} warns", thread);
                    ++m_lines;
                }
            });
        }
    }

    /// How many lines of information they wrote in all.
    int Stop() {
        m_isGoing = false;
        m_threads.clear();
        return m_lines;
    }

private:
    static constexpr int kThreads = 6;
    static constexpr int kLeast = 3000;

    std::atomic<bool> m_isGoing = true;
    std::atomic<int> m_lines = 0;
    std::vector<std::jthread> m_threads;
};

TEST(Log, TakesLinesFromManyThreadsAtOnceAndLosesNone) {
    LogCapture log;
    Loggers loggers;
    for (int reads = 0; reads < 100; ++reads) {  // The main thread reads meanwhile, as a test does between frames.
        EXPECT_THAT(log.Errors(), testing::IsEmpty());
        log.Count("line 7");
    }
    const int lines = loggers.Stop();
    EXPECT_EQ(log.Count("line "), lines);
    EXPECT_EQ(static_cast<int>(log.Warnings().size()), log.Count("warns"));
    EXPECT_GE(log.Count("warns"), lines / Loggers::kWarningEvery);
}

// A capture ends while other threads log, and must hear nothing after that, since it is gone.
TEST(Log, ASinkThatWasReplacedHearsNoMore) {
    constexpr int kMostTurns = 5000;
    LogCapture log;
    std::atomic<int> heard = 0;
    std::atomic<int> heardLate = 0;
    Loggers loggers;
    for (int sinks = 0; sinks < 300; ++sinks) {
        auto isReplaced = std::make_shared<std::atomic<bool>>(false);
        const Log::Sink previous =
            Log::SetSink([&heard, &heardLate, isReplaced](const Log::Line&) { ++(*isReplaced ? heardLate : heard); });
        std::this_thread::yield();
        // On a busy machine the loggers may not get a turn in a yield; the first sink waits until it has heard one.
        for (int turns = 0; sinks == 0 && heard == 0 && turns < kMostTurns; ++turns) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Log::SetSink(previous);
        *isReplaced = true;
        const LogCapture comesAndGoes;
    }
    loggers.Stop();
    EXPECT_GT(heard, 0);
    EXPECT_EQ(heardLate, 0);
}

}  // namespace
