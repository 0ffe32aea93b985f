#pragma once

#include <cstdint>
#include <optional>

namespace engine::detail {

/// The state behind Time.
struct Clock {
    /// Starts a frame that took `realSeconds` and returns how many physics steps are due in it.
    int Advance(double realSeconds);

    double now = 0.0;
    double unscaledNow = 0.0;
    double unsimulated = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    int frame = 0;
    int targetFrameRate = 0;
    bool isInPhysicsStep = false;
    std::optional<std::int64_t> wallClockAtLaunch;
};

}  // namespace engine::detail
