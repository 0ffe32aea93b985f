#pragma once

namespace SL::ColorFade {

/// A colour swap fades in half a second, in steps.
inline constexpr int kSteps = 25;
inline constexpr float kStepSeconds = 0.02f;

constexpr float ProgressAt(int step) {
    return static_cast<float>(step) / kSteps;
}

}  // namespace SL::ColorFade
