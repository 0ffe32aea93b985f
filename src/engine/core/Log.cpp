#include "engine/core/Log.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Workers.h"

namespace engine::Log {
namespace {

/// About 100 KiB of lines, more than a pipe holds.
constexpr std::size_t kMostWaitingLines = 1000;
/// How long the end of the process, or an abort, waits for a reader to take the last lines.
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

/// A line, or what is left of it, and how many lines of the log it stands for: more for the one that counts lost ones.
struct Waiting {
    std::string text;
    std::size_t lines = 1;
};

std::string LostLine(std::size_t lost) {
    return fmt::format("[warning] {} lines of the log were lost, since nothing read them\n", lost);
}

bool WouldWait() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

/// Whether a write to the stream returns at once, whoever reads it: the stream was made not to block, or is a file.
bool NeverWaits(int stream) {
    const int flags = fcntl(stream, F_GETFL);
    if (flags < 0 || (flags & O_NONBLOCK) != 0) return true;
    struct stat about {};
    return fstat(stream, &about) == 0 && (S_ISREG(about.st_mode) || S_ISBLK(about.st_mode));
}

/// Whether the stream takes a line now: a pipe with room for one never blocks a write of a line.
bool HasRoom(int stream) {
    pollfd polled{.fd = stream, .events = POLLOUT};
    return poll(&polled, 1, 0) > 0;
}

/// Writes as much of the text as the stream takes now, and leaves the rest in it. False when the stream takes no more
/// at all: its reader has gone, or it is not there.
bool WriteAtOnce(int stream, std::string& text) {
    std::size_t done = 0;
    bool isTaking = true;
    while (done < text.size()) {
        const ssize_t written = write(stream, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && WouldWait()) break;
        if (written <= 0) {
            isTaking = false;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    text.erase(0, done);
    return isTaking;
}

/// Writes the whole text, waiting for the stream however it was opened. False when the stream takes no more at all.
bool WriteWhole(int stream, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(stream, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && WouldWait()) {
            pollfd polled{.fd = stream, .events = POLLOUT};
            poll(&polled, 1, -1);
            continue;
        }
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Writes the standard error stream from the thread that logs when the stream takes the line at once, and otherwise
/// from a thread of its own, so that a reader that is slow, paused or gone holds up no frame and no quit: past a
/// bound, lines are dropped, and once the stream takes lines again, one line says how many were lost. Made on the
/// first line and never destroyed, since its thread may be stuck in a write when the process ends, which it does not
/// wait for beyond a short time.
class ErrorStream {
public:
    static ErrorStream& Get() {
        static ErrorStream* const stream = new ErrorStream();
        return *stream;
    }

    void Add(std::string text) {
        const std::scoped_lock lock(m_mutex);
        Waiting line{std::move(text)};
        // Only while nothing waits, so that the lines keep their order.
        if (m_waiting.empty() && !m_isWriting && IsTakenAtOnce()) {
            if (m_lost > 0) {
                Waiting told{LostLine(m_lost), std::exchange(m_lost, 0)};
                if (!WriteNow(told)) {
                    Wait(std::move(told));
                    Wait(std::move(line));
                    return;
                }
            }
            if (WriteNow(line)) return;
        }
        Wait(std::move(line));
    }

    /// From the next line on, writes what waits there rather than to the standard error stream.
    void WriteTo(int stream) {
        const std::scoped_lock lock(m_mutex);
        m_stream = stream;
    }

    void WaitUntilWritten(std::chrono::milliseconds time) {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, time, [this] { return m_waiting.empty() && !m_isWriting; });
    }

private:
    ErrorStream() {
        std::atexit([] { Get().WaitUntilWritten(kLongestLastWrite); });
    }

    /// Whether the line may be written from the thread that logs, which must not wait: the stream never keeps a writer
    /// waiting, or there is no thread to wait in and the stream has room.
    bool IsTakenAtOnce() { return NeverWaits(STDERR_FILENO) || (!HasWriter() && HasRoom(STDERR_FILENO)); }

    /// True once the line needs nothing more: it is written whole, or lost and counted.
    bool WriteNow(Waiting& line) {
        if (WriteAtOnce(STDERR_FILENO, line.text)) return line.text.empty();
        m_lost += line.lines;
        return true;
    }

    void Wait(Waiting line) {
        if (!HasWriter() || m_waiting.size() >= kMostWaitingLines) {
            m_lost += line.lines;
            return;
        }
        m_waiting.push_back(std::move(line));
        m_changed.notify_all();
    }

    /// Starts the thread on the first line that waits, and again on a later one where none could be had.
    bool HasWriter() {
        if (!m_hasWriter) m_hasWriter = Detach([this] { WriteForever(); });
        return m_hasWriter;
    }

    [[noreturn]] void WriteForever() {
        std::vector<Waiting> lines;
        for (;;) {
            int stream = STDERR_FILENO;
            {
                std::unique_lock lock(m_mutex);
                m_isWriting = false;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return !m_waiting.empty(); });
                lines.swap(m_waiting);
                // Every line dropped came after those that were waiting.
                if (m_lost > 0) lines.push_back({LostLine(m_lost), std::exchange(m_lost, 0)});
                m_isWriting = true;
                stream = m_stream;
            }
            for (const Waiting& line : lines) {
                if (WriteWhole(stream, line.text)) continue;
                const std::scoped_lock lock(m_mutex);
                m_lost += line.lines;
            }
            lines.clear();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Waiting> m_waiting;
    /// Lines lost that no line has told of yet.
    std::size_t m_lost = 0;
    bool m_isWriting = false;
    bool m_hasWriter = false;
    int m_stream = STDERR_FILENO;
};

}  // namespace

Sink SetSink(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

void WriteWaitingLinesTo(int stream) {
    ErrorStream::Get().WriteTo(stream);
}

void Flush() {
    ErrorStream::Get().WaitUntilWritten(kLongestLastWrite);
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
