#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"

namespace play {

/// What frames cost, for --stats.
class FrameStats {
public:
    struct Sample {
        double simMs = 0.0;    ///< Without drawing.
        double frameMs = 0.0;  ///< With the drawing finished.
        int drawCalls = 0;
    };

    /// Runs and draws one frame of that many seconds.
    static Sample Measure(engine::Engine& engine, float seconds);
    static double PeakMemoryMb();
    static double MemoryMb();

    /// `where` names the moment, and is asked only of the longest frame yet.
    using Where = std::function<std::string()>;

    void Add(const Sample& sample, const Where& where);
    /// Notes where the peak of memory was reached, once a frame.
    void WatchPeak(const Where& where);
    std::string ToJson() const;

private:
    /// How many frames took each time, in steps of 10 microseconds; a list of all would grow in the memory measured.
    using Histogram = std::map<long, int>;

    double PercentileMs(const Histogram& histogram, double fraction) const;

    Histogram m_simTimes;
    Histogram m_frameTimes;
    int m_frames = 0;
    int m_mostDrawCalls = 0;
    double m_longestMs = 0.0;
    std::string m_longestAt;
    double m_peakMb = 0.0;
    std::string m_peakAt;
};

}  // namespace play
