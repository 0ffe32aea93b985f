/*
 * Evaluates curves and gradients by finding the two keys around a time and blending between them.
 */
#include "engine/math/Curve.h"

#include "engine/math/Scalar.h"

namespace engine {
namespace {

/// The keys on either side of `time`; one key twice beyond the ends.
template <class Key>
std::pair<const Key&, const Key&> Neighbours(const std::vector<Key>& keys, float time) {
    // The first key later than `time`, so of two keys at the same time the second takes over.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    return {next == keys.begin() ? *next : *(next - 1), next == keys.end() ? keys.back() : *next};
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    const auto [a, b] = Neighbours(keys, time);
    const float t = InverseLerp(a.time, b.time, time);
    // Together with SmoothStep this makes a cubic Hermite curve. For Linear(0, 1) at 0.25, 0.15625
    // + 0.09375 gives 0.25.
    const float bend = t * (1.0f - t) * (a.slopeOut * (1.0f - t) - b.slopeIn * t);
    return SmoothStep(a.value, b.value, t) + bend * (b.time - a.time);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    const auto [a, b] = Neighbours(keys, time);
    return Lerp(a.color, b.color, InverseLerp(a.time, b.time, time));
}

}  // namespace engine
