#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

/// Lines come from the workers and the writer of the saves too, and reach the sink one at a time.
struct Output {
    std::mutex mutex;
    Sink sink = Print;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

Sink SetSink(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

void Print(const Line& line) {
    const char* topic = line.level == Level::Error     ? "error"
                        : line.level == Level::Warning ? "warning"
                                                       : line.filter.c_str();
    std::fprintf(stderr, "[%s] %s\n", topic, line.text.c_str());
}

void Write(Level level, std::string_view filter, fmt::string_view format, fmt::format_args args) {
    // Formatted before the lock, so that another thread waits only for the sink.
    const Line line{level, std::string(filter), fmt::vformat(format, args)};
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.sink(line);
}

}  // namespace engine::Log
