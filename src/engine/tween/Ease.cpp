/*
 * Maps progress from 0 to 1 onto an easing curve. Evaluate settles the ends and the special eases
 * itself, then splits the others into a family and a side. EaseIn holds just the "in" shape of
 * each family; the other sides are mirrored from it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

// The order of families and sides must match that of Ease, since Evaluate gets both by arithmetic.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSidesPerFamily = 3;

float BounceOut(float t) {
    // Four parabolas of equal curvature, each a quarter as high as the one before.
    const float x = t * 2.75f;
    const auto arc = [x](float centre, float height) { return 1.0f - height + (x - centre) * (x - centre); };
    if (x < 1.0f) return arc(0.0f, 1.0f);
    if (x < 2.0f) return arc(1.5f, 1.0f / 4);
    if (x < 2.5f) return arc(2.25f, 1.0f / 16);
    return arc(2.625f, 1.0f / 64);
}

float ElasticIn(float t, float amplitude) {
    constexpr float kRadiansPerUnit = 2.0f * kPi / 0.3f;
    // Below 1, asin would have no result. The phase it gives makes the curve arrive at exactly 1.
    amplitude = std::max(amplitude, 1.0f);
    const float remaining = 1.0f - t;
    return amplitude * std::exp2(-10.0f * remaining) *
           std::sin(remaining * kRadiansPerUnit + std::asin(1.0f / amplitude));
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine:
            return 1.0f - std::cos(t * kPi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10.0f * (t - 1.0f));
        case Family::Circ:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Family::Elastic:
            return ElasticIn(t, overshoot);
        case Family::Back:
            // Dips below 0 at first: with an overshoot of 1, t = 0.25 gives -0.03125.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Family::Bounce:
            return 1.0f - BounceOut(1.0f - t);
    }
    return t;
}

float Spring(float t) {
    constexpr float kHalfTurns = 3.0f;
    const float remaining = 1.0f - t;
    // The cosine changes sign three times, so the value crosses 1 three times on the way, first
    // near t = 0.41, while the squared factor damps the swing.
    return 1.0f - remaining * remaining * std::cos(t * t * kHalfTurns * kPi);
}

}  // namespace

float Evaluate(Ease ease, float progress, float overshoot) {
    // Makes the ends exact: Expo, for one, would start at about 0.001. It also gives Step its jump
    // at 1.
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return progress;
    if (ease == Ease::Spring) return Spring(progress);
    if (ease == Ease::Step) return 0.0f;

    // An index of 7 means family 2, Cubic, and side 1, Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [&](float t) { return EaseIn(static_cast<Family>(index / kSidesPerFamily), t, overshoot); };
    switch (static_cast<Side>(index % kSidesPerFamily)) {
        case Side::In:
            return in(progress);
        case Side::Out:
            // The "in" curve turned by half a turn: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
            return 1.0f - in(1.0f - progress);
        case Side::InOut:
            break;
    }
    // Two half-size copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return progress < 0.5f ? in(2.0f * progress) / 2 : 1.0f - in(2.0f - 2.0f * progress) / 2;
}

}  // namespace engine
