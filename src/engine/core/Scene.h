#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/SceneMember.h"

namespace engine {

class Asset;

/// A loaded set of root objects.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<Transform*>& Roots() const { return m_roots; }
    bool IsUnloading() const { return m_isUnloading; }

    /// Destroys the scene with all its objects at the end of the frame.
    void Unload() { m_isUnloading = true; }

private:
    friend class Assembly;
    friend class Transform;

    std::string m_name;
    std::vector<Transform*> m_roots;
    std::vector<AssetRef<Asset>> m_keptAssets;
    bool m_isUnloading = false;
};

namespace Scenes {

/// Whether a scene becomes the active one, which it then does before its objects wake.
enum class Activation { MakeActive, LeaveInactive };

/// Adds a scene to the loaded ones and wakes it. Logs an error and returns null when there is no such scene.
Scene* Load(std::string_view address, Activation activation = Activation::MakeActive);
/// The same on a later frame. The awaiting routine goes on after the scene has woken and before it starts.
Task<Ref<Scene>> LoadLater(std::string address, Activation activation = Activation::MakeActive);
bool Exists(std::string_view address);

/// Where new objects go. When it is unloaded, the oldest scene takes over; an empty one is made if there is none.
Scene& Active();
void SetActive(Scene& scene);
/// Oldest first.
std::vector<Scene*> Loaded();
Scene* Find(std::string_view name);

void Search(detail::Search search, Inactive inactive);

}  // namespace Scenes

/// The first component of that type or interface in the loaded scenes. It walks them all: keep the result.
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    T* found = nullptr;
    Scenes::Search(detail::Search::ForFirst(found), inactive);
    return found;
}

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    Scenes::Search(detail::Search::ForAll(found), inactive);
    return found;
}

/// The first active object with that name, or whose path ends that way ("MainCanvas/ResetButton").
SceneObject* FindObject(std::string_view path);
/// The first active object with that tag.
SceneObject* FindTagged(std::string_view tag);

}  // namespace engine
