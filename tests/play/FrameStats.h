#pragma once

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

    /// Runs and draws one frame.
    static Sample Measure(engine::Engine& engine);
    static double PeakMemoryMb();
    static double MemoryMb();

    void Add(const Sample& sample);
    std::string ToJson() const;

private:
    /// How many frames took each time, in steps of 10 microseconds; a list of all would grow in the memory measured.
    using Histogram = std::map<long, int>;

    double PercentileMs(const Histogram& histogram, double fraction) const;

    Histogram m_simTimes;
    Histogram m_frameTimes;
    int m_frames = 0;
    int m_mostDrawCalls = 0;
};

}  // namespace play
