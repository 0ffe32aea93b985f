#pragma once

#include <string>
#include <vector>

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

    void Add(const Sample& sample) { m_samples.push_back(sample); }
    std::string ToJson() const;

private:
    template <class T>
    T Percentile(T Sample::*figure, double fraction) const;

    std::vector<Sample> m_samples;
};

}  // namespace play
