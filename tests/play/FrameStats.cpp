#include "play/FrameStats.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/render/Graphics.h"

using namespace engine;

namespace play {
namespace {

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessStatusMb(std::string_view label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != label) {
    }
    double kilobytes = 0.0;
    status >> kilobytes;
    return kilobytes / 1024.0;
}

}  // namespace

FrameStats::Sample FrameStats::Measure(Engine& engine) {
    double drawMs = 0.0;
    const auto draw = [&] {
        drawMs = MillisecondsOf([] {
            Graphics::DrawFrame();
            Graphics::Finish();
        });
    };
    const double frameMs = MillisecondsOf([&] { engine.Frame(Time::kPhysicsStep, draw); });
    return {frameMs - drawMs, frameMs, Graphics::DrawCalls()};
}

double FrameStats::PeakMemoryMb() {
    return ProcessStatusMb("VmHWM:");
}
double FrameStats::MemoryMb() {
    return ProcessStatusMb("VmRSS:");
}

template <class T>
T FrameStats::Percentile(T Sample::*figure, double fraction) const {
    std::vector<T> values;
    for (const Sample& sample : m_samples) values.push_back(sample.*figure);
    if (values.empty()) return {};
    const auto nth = values.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

std::string FrameStats::ToJson() const {
    return fmt::format(
        R"({{"frames": {}, "sim_ms_p50": {:.3f}, "sim_ms_p99": {:.3f}, "frame_ms_p50": {:.2f}, "frame_ms_p99": {:.2f}, )"
        R"("frame_ms_max": {:.2f}, "draw_calls_max": {}, "peak_rss_mb": {:.1f}}})",
        m_samples.size(), Percentile(&Sample::simMs, 0.5), Percentile(&Sample::simMs, 0.99),
        Percentile(&Sample::frameMs, 0.5), Percentile(&Sample::frameMs, 0.99), Percentile(&Sample::frameMs, 1.0),
        Percentile(&Sample::drawCalls, 1.0), PeakMemoryMb());
}

}  // namespace play
