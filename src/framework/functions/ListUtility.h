#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"

namespace RandomExtensions {

template <class List>
void Shuffle(engine::RandomStream& rng, List& items) {
    for (int n = static_cast<int>(std::size(items)); n > 1; --n) {
        std::iter_swap(std::begin(items) + n - 1, std::begin(items) + rng.Range(0, n));
    }
}

}  // namespace RandomExtensions

namespace PW::Functions::ListUtility {

template <class T>
std::vector<T>& CleanEmptyElementsFromList(std::vector<T>& list) {
    std::erase_if(list, [](const T& item) { return !item; });
    return list;
}

/// Whether any element occurs twice.
template <class T>
bool ContainsSameElement(const std::vector<T>& list) {
    return std::ranges::any_of(list, [&](const T& item) { return std::count(list.begin(), list.end(), item) > 1; });
}

template <class List>
void Shuffle(List& list) {
    RandomExtensions::Shuffle(engine::Random::Stream(), list);
}

}  // namespace PW::Functions::ListUtility

namespace PW::Functions::IOUtility {

/// Plain data is held by value, so its copy is a deep one.
template <std::copyable T>
T DeepCopy(const T& item) {
    return item;
}

}  // namespace PW::Functions::IOUtility
