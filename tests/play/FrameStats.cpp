/*
 * Times single frames of the engine and keeps what a run of them cost. Measure only takes a
 * sample; the caller hands it to Add, which files it in histograms and maxima, while WatchPeak
 * follows memory separately. ToJson reads it all out, with percentiles counted from the
 * histograms.
 */
#include "play/FrameStats.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/Graphics.h"
#include "support/ProcessMemory.h"

using namespace engine;

namespace play {
namespace {

constexpr double kStepsPerMs = 100.0;

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

FrameStats::Sample FrameStats::Measure(Engine& engine, float seconds) {
    double drawMs = 0.0;
    const auto draw = [&] {
        // Finish is timed too, so that the cost of the drawing falls into drawMs and not into
        // whatever comes next.
        drawMs = MillisecondsOf([] {
            Graphics::DrawFrame();
            Graphics::Finish();
        });
    };
    const double frameMs = MillisecondsOf([&] { engine.Frame(seconds, draw); });
    return {frameMs - drawMs, frameMs, Graphics::DrawCalls()};
}

double FrameStats::PeakMemoryMb() {
    return PeakResidentMb();
}
double FrameStats::MemoryMb() {
    return ResidentMb();
}

void FrameStats::Add(const Sample& sample, const Where& where) {
    ++m_frames;
    if (sample.frameMs > m_longestMs) {
        m_longestMs = sample.frameMs;
        m_longestAt = fmt::format("{:.1f} ms without drawing, in {}", sample.simMs, where());
    }
    // 12.344 ms becomes step 1234, which reads back as 12.34 ms.
    ++m_simTimes[std::lround(sample.simMs * kStepsPerMs)];
    ++m_frameTimes[std::lround(sample.frameMs * kStepsPerMs)];
    m_mostDrawCalls = std::max(m_mostDrawCalls, sample.drawCalls);
}

void FrameStats::WatchPeak(const Where& where) {
    const double peakMb = PeakMemoryMb();
    if (peakMb <= m_peakMb) return;
    m_peakMb = peakMb;
    m_peakAt = where();
}

// Steps come in rising order, so the first one that brings the count up to the fraction is the
// answer: of 10 frames, 0.5 stops at the fifth fastest and 1.0 at the slowest. Without frames it
// gives 0.
double FrameStats::PercentileMs(const Histogram& histogram, double fraction) const {
    int reached = 0;
    for (const auto& [steps, frames] : histogram) {
        reached += frames;
        if (reached >= fraction * m_frames) return static_cast<double>(steps) / kStepsPerMs;
    }
    return 0.0;
}

std::string FrameStats::ToJson() const {
    return fmt::format(
        R"({{"frames": {}, "sim_ms_p50": {:.2f}, "sim_ms_p99": {:.2f}, "frame_ms_p50": {:.2f}, "frame_ms_p99": {:.2f}, )"
        R"("frame_ms_max": {:.2f}, "draw_calls_max": {}, "peak_rss_mb": {:.1f}, )"
        R"("frame_ms_max_at": "{}", "peak_rss_at": "{}"}})",
        m_frames, PercentileMs(m_simTimes, 0.5), PercentileMs(m_simTimes, 0.99), PercentileMs(m_frameTimes, 0.5),
        PercentileMs(m_frameTimes, 0.99), PercentileMs(m_frameTimes, 1.0), m_mostDrawCalls, PeakMemoryMb(), m_longestAt,
        m_peakAt);
}

}  // namespace play
