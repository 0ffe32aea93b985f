#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A value over time, clamped at both ends. In content: a number, or keys `[time, value]` joined by straight
/// lines, or `[time, value, slope]` and `[time, value, slopeIn, slopeOut]` for smooth ones.
struct Curve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float slopeIn = 0.0f;
        float slopeOut = 0.0f;
    };
    std::vector<Key> keys;  ///< In order of time.

    static Curve Constant(float value) { return {{{0.0f, value}}}; }
    static Curve Linear(float from, float to) { return {{{0, from, 0, to - from}, {1, to, to - from, 0}}}; }
    static Curve EaseInOut(float from, float to) { return {{{0, from}, {1, to}}}; }

    /// 0 without keys.
    float Evaluate(float time) const;
};

/// A colour over time, clamped at both ends. In content: a colour, or keys `[time, colour]`.
struct Gradient {
    struct Key {
        float time = 0.0f;
        Color color;
    };
    std::vector<Key> keys;  ///< In order of time.

    /// White without keys.
    Color Evaluate(float time) const;
};

}  // namespace engine
