#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine::Log {
namespace {

/// About 100 KiB of lines, more than a pipe holds.
constexpr std::size_t kMostWaitingLines = 1000;
/// How long the end of the process waits for a reader to take the last lines.
constexpr std::chrono::milliseconds kLongestLastWrite(500);

/// Lines come from the workers and the writer of the saves too, and reach the sink one at a time.
struct Output {
    std::mutex mutex;
    Sink sink = Print;
};

Output& TheOutput() {
    static Output output;
    return output;
}

/// False when the stream takes no more: its reader has gone, or it is not there.
bool WriteWhole(int stream, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(stream, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Writes the standard error stream from a thread of its own, so that a reader that is slow, paused or gone holds up
/// no frame and no quit: past a bound, lines are dropped, and once the stream takes lines again, one line says how many
/// were lost. Made on the first line and never destroyed, since its thread may be stuck in a write when the process
/// ends, which it does not wait for beyond a short time.
class ErrorStream {
public:
    static ErrorStream& Get() {
        static ErrorStream* const stream = new ErrorStream();
        return *stream;
    }

    void Add(std::string text) {
        const std::scoped_lock lock(m_mutex);
        if (m_waiting.size() >= kMostWaitingLines) {
            ++m_lost;
            return;
        }
        m_waiting.push_back(std::move(text));
        m_changed.notify_all();
    }

    /// From the next line on, writes there rather than to the standard error stream.
    void WriteTo(int stream) {
        const std::scoped_lock lock(m_mutex);
        m_stream = stream;
    }

private:
    ErrorStream() {
        std::thread([this] { WriteForever(); }).detach();
        std::atexit([] { Get().WaitUntilWritten(kLongestLastWrite); });
    }

    [[noreturn]] void WriteForever() {
        std::vector<std::string> lines;
        for (std::size_t lost = 0;;) {
            int stream = STDERR_FILENO;
            {
                std::unique_lock lock(m_mutex);
                m_isWriting = false;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return !m_waiting.empty() || m_lost > 0; });
                lines.swap(m_waiting);
                // Every line dropped came after those that were waiting.
                lost += std::exchange(m_lost, 0);
                m_isWriting = true;
                stream = m_stream;
            }
            for (const std::string& line : lines) lost += WriteWhole(stream, line) ? 0 : 1;
            lines.clear();
            if (lost > 0 &&
                WriteWhole(stream,
                           fmt::format("[warning] {} lines of the log were lost, since nothing read them\n", lost))) {
                lost = 0;
            }
        }
    }

    void WaitUntilWritten(std::chrono::milliseconds time) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, time, [this] { return m_waiting.empty() && !m_isWriting; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_waiting;
    std::size_t m_lost = 0;
    bool m_isWriting = false;
    int m_stream = STDERR_FILENO;
};

/// A way of its own into what the standard stream leads to, which never blocks; -1 when the stream is a file, which
/// never keeps a writer waiting and where a way of its own would write over what the other one writes.
int OpenWithoutBlocking(int stream) {
    struct stat about {};
    if (fstat(stream, &about) != 0 || !(S_ISFIFO(about.st_mode) || S_ISCHR(about.st_mode))) return -1;
    const std::string path = fmt::format("/proc/self/fd/{}", stream);
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool ReopenWithoutBlocking(int stream) {
    const int own = OpenWithoutBlocking(stream);
    if (own < 0) return false;
    const bool isDone = dup2(own, stream) >= 0;
    close(own);
    return isDone;
}

}  // namespace

Sink SetSink(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

void KeepOutputsFromBlocking() {
    // The log goes on writing the stream as it was given, from its thread, which may wait.
    const int given = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (given >= 0 && ReopenWithoutBlocking(STDERR_FILENO)) {
        ErrorStream::Get().WriteTo(given);
    } else if (given >= 0) {
        close(given);
    }
    ReopenWithoutBlocking(STDOUT_FILENO);
}

void Print(const Line& line) {
    const std::string_view topic = line.level == Level::Error     ? "error"
                                   : line.level == Level::Warning ? "warning"
                                                                  : std::string_view(line.filter);
    ErrorStream::Get().Add(fmt::format("[{}] {}\n", topic, line.text));
}

void Write(Level level, std::string_view filter, fmt::string_view format, fmt::format_args args) {
    // Formatted before the lock, so that another thread waits only for the sink.
    const Line line{level, std::string(filter), fmt::vformat(format, args)};
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.sink(line);
}

}  // namespace engine::Log
