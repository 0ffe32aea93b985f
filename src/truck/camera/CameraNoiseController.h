#pragma once

#include "engine/core/Component.h"

/// Where scenes wire a camera shake. The camera stays still: young children find a shaking picture hard to follow.
class CameraNoiseController final : public engine::Component {
public:
    float amplitudeGain = 1.0f;
    float amplitudeGainTime = 1.0f;

    static void Describe(engine::Schema<CameraNoiseController>& schema);
    void StartNoise() {}
    void StopNoise() {}
};
