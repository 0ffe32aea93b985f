#pragma once

#include <iterator>

#include "engine/core/Service.h"
#include "engine/math/RandomStream.h"

/// The run's shared random numbers.
namespace engine::Random {

inline RandomStream& Stream() {
    return Service<RandomStream>();
}

inline float Value() {
    return Stream().Value();
}
inline float Range(float from, float to) {
    return Stream().Range(from, to);
}
/// From x to y.
inline float Range(Vec2 range) {
    return Stream().Range(range);
}
/// Without `to`; `from` when the two are equal.
inline int Range(int from, int to) {
    return Stream().Range(from, to);
}
inline Vec2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}

/// One of the items, or a default value when there is none.
template <class List>
typename List::value_type Pick(const List& items) {
    if (std::empty(items)) return {};
    return items[Range(0, static_cast<int>(std::size(items)))];
}

}  // namespace engine::Random
