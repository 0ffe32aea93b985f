#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level = Level::Info;
    std::string filter;
    std::string text;
};

using Sink = std::function<void(const Line&)>;

/// Sends all lines to `sink` from now on and returns the sink it replaces. The first one is Print. Any thread may log:
/// the sink hears one line at a time, and the one replaced hears none once this returns. A sink writes nothing to the
/// log itself.
Sink SetSink(Sink sink);
/// Writes the line to the standard error stream before it returns, when the stream takes it at once. What would wait
/// for a reader that is slow or paused waits in a thread of the log's own instead, so that such a reader holds up
/// nobody: past a bound, and where no thread can be had, lines are lost, and one line counts them once the stream
/// takes lines again. Lines written just before the process ends reach a reader that reads.
void Print(const Line& line);
/// From now on, the lines that wait are written to `stream`, which may block, rather than to the standard error stream:
/// the one that the program was given, where the standard one was made not to block.
void WriteWaitingLinesTo(int stream);
/// Gives the lines that wait a short time at most to be written, as before the process aborts.
void Flush();
void Write(Level level, std::string_view filter, fmt::string_view format, fmt::format_args args);

/// `filter` names the topic, such as "Sounds".
template <class... Args>
void Info(std::string_view filter, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, filter, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, {}, format, fmt::make_format_args(args...));
}

/// An error that nobody expects fails the test or scenario it happens in.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, {}, format, fmt::make_format_args(args...));
}

}  // namespace engine::Log
