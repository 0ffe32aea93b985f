#pragma once

#include <vector>

#include "engine/core/Scene.h"

// How the parts of a minigame fill in the references that their scene leaves out.

namespace SL::Lookup {

/// On or above the member's object, else anywhere.
template <class T>
T* Above(const engine::SceneMember& member) {
    T* found = member.GetInParents<T>();
    return found ? found : engine::FindFirst<T>();
}

/// On or below the member's object, else anywhere.
template <class T>
T* Below(const engine::SceneMember& member) {
    T* found = member.GetInChildren<T>();
    return found ? found : engine::FindFirst<T>();
}

/// On, below or above the member's object, else anywhere.
template <class T>
T* Around(const engine::SceneMember& member) {
    T* found = member.GetInChildren<T>();
    return found ? found : Above<T>(member);
}

template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& found) {
    return {found.begin(), found.end()};
}

/// None without a parent.
template <class T>
std::vector<engine::Ref<T>> AllBelow(const engine::SceneMember* parent) {
    return Refs(parent ? parent->GetAllInChildren<T>() : std::vector<T*>());
}

}  // namespace SL::Lookup
