#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink = Print;
    return sink;
}

}  // namespace

Sink SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Print(const Line& line) {
    const char* topic = line.level == Level::Error     ? "error"
                        : line.level == Level::Warning ? "warning"
                                                       : line.filter.c_str();
    std::fprintf(stderr, "[%s] %s\n", topic, line.text.c_str());
}

void Write(Level level, std::string_view filter, fmt::string_view format, fmt::format_args args) {
    CurrentSink()({level, std::string(filter), fmt::vformat(format, args)});
}

}  // namespace engine::Log
