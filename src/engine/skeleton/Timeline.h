#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

/// All that animations can change about one bone. Position, rotation and scale are relative to the rest pose.
struct BonePose {
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;
    float scale = 1.0f, scaleX = 1.0f, scaleY = 1.0f;
    float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
    float picture = 0.0f;  ///< An index, keyed in steps.

    using Channel = float BonePose::*;

    /// Moves part of the way towards `other`, but keeps its own picture.
    void Blend(const BonePose& other, float weight);
};

/// The keys of one channel of one bone.
struct Timeline {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// Of the way to this key; without one that is the smooth curve.
        std::optional<Ease> ease;
        float slope = 0.0f;
    };

    int bone = 0;
    BonePose::Channel channel = nullptr;
    std::vector<Key> keys;  ///< In order of time; never empty.

    /// Sets the slopes of a curve that never overshoots a key, and runs through the seam of a closed loop.
    void Smooth(float length);
    void Apply(float time, BonePose& pose) const;
};

}  // namespace engine
