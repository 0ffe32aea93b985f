#include "engine/core/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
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

/// The standard error stream led into a pipe for as long as it lives, which the test reads when it chooses. One that
/// does not block stands for the way of its own that the game's start gives the stream.
class ErrorStreamPipe {
public:
    explicit ErrorStreamPipe(bool isBlocking = true) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        if (!isBlocking) fcntl(ends[1], F_SETFL, O_NONBLOCK);
        m_reading = ends[0];
        m_given = dup(STDERR_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
    }
    ErrorStreamPipe(const ErrorStreamPipe&) = delete;
    ErrorStreamPipe& operator=(const ErrorStreamPipe&) = delete;
    ~ErrorStreamPipe() {
        dup2(m_given, STDERR_FILENO);
        close(m_given);
        close(m_reading);
    }

    /// All that came, read until `isEnough` holds of it or the time has passed.
    const std::string& ReadUntil(const std::function<bool(const std::string&)>& isEnough,
                                 std::chrono::milliseconds time) {
        for (const auto end = std::chrono::steady_clock::now() + time;
             !isEnough(m_read) && std::chrono::steady_clock::now() < end;) {
            pollfd polled{.fd = m_reading, .events = POLLIN};
            if (poll(&polled, 1, 50) <= 0) continue;
            char bytes[65536];
            const ssize_t count = read(m_reading, bytes, sizeof bytes);
            if (count > 0) m_read.append(bytes, static_cast<size_t>(count));
        }
        return m_read;
    }

    /// What came and is there to read at once.
    std::string ReadNow() {
        std::string text;
        char bytes[4096];
        for (pollfd polled{.fd = m_reading, .events = POLLIN}; poll(&polled, 1, 0) > 0;) {
            const ssize_t count = read(m_reading, bytes, sizeof bytes);
            if (count <= 0) break;
            text.append(bytes, static_cast<size_t>(count));
        }
        return text;
    }

private:
    int m_reading = -1;
    int m_given = -1;
    std::string m_read;
};

/// Every thread of the process on one processor for as long as it lives, so that another thread seldom runs between
/// two steps of the test's own.
class OnOneProcessor {
public:
    OnOneProcessor() {
        CPU_ZERO(&m_one);
        CPU_SET(sched_getcpu(), &m_one);
        for (const pid_t thread : Threads()) {
            cpu_set_t given;
            if (sched_getaffinity(thread, sizeof given, &given) != 0) continue;
            m_given.emplace_back(thread, given);
            sched_setaffinity(thread, sizeof m_one, &m_one);
        }
    }
    OnOneProcessor(const OnOneProcessor&) = delete;
    OnOneProcessor& operator=(const OnOneProcessor&) = delete;
    ~OnOneProcessor() {
        for (const auto& [thread, given] : m_given) sched_setaffinity(thread, sizeof given, &given);
    }

private:
    static std::vector<pid_t> Threads() {
        std::vector<pid_t> threads;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
            threads.push_back(std::stoi(entry.path().filename().string()));
        }
        return threads;
    }

    cpu_set_t m_one;
    std::vector<std::pair<pid_t, cpu_set_t>> m_given;
};

/// The numbered lines of the test that were written and those that the log says were lost, as long as each written
/// one comes in its place; -1 at the first that does not.
int Accounted(const std::string& read, int& lost) {
    static const std::regex kLost(R"(\[warning\] (\d+) lines of the log were lost, since nothing read them)");
    std::istringstream lines(read.substr(0, read.rfind('\n') + 1));
    int accounted = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch count;
        if (line == fmt::format("[Test] line {}", accounted)) {
            ++accounted;
        } else if (std::regex_match(line, count, kLost)) {
            lost += std::stoi(count[1]);
            accounted += std::stoi(count[1]);
        } else {
            return -1;
        }
    }
    return accounted;
}

void ExpectNoWaitAndEveryLineAccounted(bool isBlocking) {
    constexpr int kLines = 20000;  // Far more than a pipe holds.
    ErrorStreamPipe stream(isBlocking);
    auto printing = std::async(std::launch::async, [] {
        for (int line = 0; line < kLines; ++line) Log::Print({Log::Level::Info, "Test", fmt::format("line {}", line)});
    });
    EXPECT_EQ(printing.wait_for(std::chrono::seconds(3)), std::future_status::ready) << "the log waited for its reader";

    int lost = 0;
    const auto isWhole = [&lost](const std::string& read) { return Accounted(read, lost = 0) == kLines; };
    const std::string& read = stream.ReadUntil(isWhole, std::chrono::seconds(20));
    printing.wait();
    EXPECT_EQ(Accounted(read, lost = 0), kLines) << "in order, and each line written or counted";
    EXPECT_GT(lost, 0);

    Log::Print({Log::Level::Warning, "", "back"});
    const auto isBack = [](const std::string& read) { return read.ends_with("[warning] back\n"); };
    EXPECT_TRUE(isBack(stream.ReadUntil(isBack, std::chrono::seconds(5))));
}

// A launcher that keeps the stream open and never reads it, or a paused terminal, once froze the game for good.
TEST(Log, AStreamThatIsNotReadHoldsUpNobodyAndLinesLostAreCountedOnceItIsRead) {
    for (const bool isBlocking : {true, false}) {
        SCOPED_TRACE(isBlocking ? "blocking" : "not blocking");
        ExpectNoWaitAndEveryLineAccounted(isBlocking);
    }
}

// A line waited for the log's thread, and so was seldom written when the process aborted right after it.
TEST(Log, ALineIsWrittenBeforeItReturnsWhenTheStreamTakesItAtOnce) {
    ErrorStreamPipe stream(false);
    const OnOneProcessor pinned;
    for (int line = 0; line < 1000; ++line) {
        const std::string text = fmt::format("line {}", line);
        Log::Print({Log::Level::Info, "Test", text});
        EXPECT_EQ(stream.ReadNow(), fmt::format("[Test] {}\n", text));
    }
}

TEST(LogDeathTest, ALineLoggedJustBeforeAnAbortIsWritten) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Engine::Current(), R"(\[error\] A service was used while no engine runs)");
}

}  // namespace
