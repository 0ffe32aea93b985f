/*
 * Blends bone poses and evaluates keyed curves. Smooth works out the slopes once the key times are
 * final; Apply then finds the two keys around a moment and writes the value between them into one
 * channel of the pose.
 */
#include "engine/skeleton/Timeline.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

using Key = Timeline::Key;

// Keys at the same time would divide by zero, so they count as flat.
float Secant(const Key& from, const Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

/// The harmonic mean keeps a cubic monotone between its keys.
float SlopeBetween(float before, float after) {
    // Slopes 1 and 3 give 1.5. At a peak, a dip or a level stretch the result is 0.
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

float Between(const Key& from, const Key& to, float time) {
    const float span = to.time - from.time;
    // Apply picks keys with from.time <= time < to.time, so the span is above 0.
    const float t = (time - from.time) / span;
    if (to.ease) return LerpUnclamped(from.value, to.value, Evaluate(*to.ease, t));
    // Corrects the flat-ended SmoothStep for the slopes at both keys. From 0 to 1 in 2 seconds
    // with both slopes 0.5, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float bend = t * (1.0f - t) * span * (from.slope * (1.0f - t) - to.slope * t);
    return SmoothStep(from.value, to.value, t) + bend;
}

}  // namespace

void BonePose::Blend(const BonePose& other, float weight) {
    for (const Channel channel : {&BonePose::x, &BonePose::y, &BonePose::scale, &BonePose::scaleX, &BonePose::scaleY,
                                  &BonePose::red, &BonePose::green, &BonePose::blue, &BonePose::alpha}) {
        this->*channel = Lerp(this->*channel, other.*channel, weight);
    }
    rotation = LerpAngle(rotation, other.rotation, weight);
}

void Timeline::Smooth(float length) {
    // Relies on there being at least one key; the subtraction would wrap around without.
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        keys[i].slope = SlopeBetween(Secant(keys[i - 1], keys[i]), Secant(keys[i], keys[i + 1]));

    const bool isClosed =
        last > 0 && keys[0].time == 0.0f && Approximately(keys[last].time, length) && keys[0].value == keys[last].value;
    if (isClosed)
        keys[0].slope = keys[last].slope = SlopeBetween(Secant(keys[last - 1], keys[last]), Secant(keys[0], keys[1]));
}

void Timeline::Apply(float time, BonePose& pose) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        // Before its first key a picture channel leaves the pose's picture alone, while others
        // already take the first value.
        if (channel != &BonePose::picture) pose.*channel = next->value;
    } else {
        pose.*channel = next == keys.end() ? next[-1].value : Between(next[-1], *next, time);
    }
}

}  // namespace engine
