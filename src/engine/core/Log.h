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

/// Lets what the libraries write to the standard output and error streams by themselves be lost when the reader is slow
/// or gone, rather than hold up the thread that writes it: each stream that is a pipe or a terminal then stands for a
/// way into it of its own, which never blocks, while the log keeps writing the one it was given, in its own thread. For
/// the program's start, before any library writes.
void KeepOutputsFromBlocking();

/// Sends all lines to `sink` from now on and returns the sink it replaces. The first one is Print. Any thread may log:
/// the sink hears one line at a time, and the one replaced hears none once this returns. A sink writes nothing to the
/// log itself.
Sink SetSink(Sink sink);
/// Writes the line to the standard error stream, from a thread of the log's own, so that a reader that is slow or gone
/// holds up nobody: such a reader loses lines, and one line counts them once it reads again. Lines written just before
/// the process ends reach a reader that reads.
void Print(const Line& line);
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
