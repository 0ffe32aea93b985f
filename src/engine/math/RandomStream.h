#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

/// Random numbers that are the same on every machine for one seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint32_t Next() {
        std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
    }

    /// In 0..1, without 1.
    float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }
    float Range(float from, float to) { return LerpUnclamped(from, to, Value()); }
    /// From x to y.
    float Range(Vec2 range) { return Range(range.x, range.y); }
    /// Without `to`; `from` when the two are equal.
    int Range(int from, int to) {
        const std::int64_t span = std::int64_t{to} - from;
        return static_cast<int>(from + span * (Next() >> 1) / (std::int64_t{1} << 31));
    }
    Vec2 InsideUnitCircle() {
        const float radius = std::sqrt(Value());
        return DirectionOf(Range(0.0f, 360.0f)) * radius;
    }

private:
    std::uint64_t m_state;
};

}  // namespace engine
