/*
 * Answers questions about the loaded scenes from the list that World keeps, so nothing is cached
 * here. Lookups by path or tag walk down from each scene's roots through active objects and end at
 * the first match. Component searches take the same route but hand each root to SearchChildren,
 * which does the descent.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

template <class Predicate>
SceneObject* FindActive(const std::vector<Transform*>& transforms, const Predicate& matches) {
    // Each object is tested before its children, and an inactive one is skipped with all that
    // hangs below it.
    for (const Transform* transform : transforms) {
        SceneObject& object = transform->GetObject();
        if (!object.IsActive()) continue;
        if (SceneObject* found = matches(object) ? &object : FindActive(transform->Children(), matches)) return found;
    }
    return nullptr;
}

template <class Predicate>
SceneObject* FindActive(const Predicate& matches) {
    for (const auto& scene : Service<World>().LoadedScenes()) {
        if (SceneObject* found = FindActive(scene->Roots(), matches)) return found;
    }
    return nullptr;
}

bool PathEndsWith(const Transform* transform, std::string_view path) {
    // For "MainCanvas/ResetButton" the slash is at 10: this object must be named ResetButton, and
    // its parent is then checked against "MainCanvas". Without a slash, npos + 1 wraps to 0, so
    // the whole text is compared and any ancestors are accepted.
    const std::size_t slash = path.rfind('/');
    if (!transform || transform->Name() != path.substr(slash + 1)) return false;
    return slash == path.npos || PathEndsWith(transform->Parent(), path.substr(0, slash));
}

}  // namespace

// The address is taken by value because the coroutine still needs it after the caller's argument
// is gone.
Task<Ref<Scene>> Scenes::LoadLater(std::string address, Activation activation) {
    co_await NextFrame();
    co_return Load(address, activation);
}

Scene& Scenes::Active() {
    return Service<World>().ActiveScene();
}
void Scenes::SetActive(Scene& scene) {
    Service<World>().SetActiveScene(scene);
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Service<World>().LoadedScenes()) scenes.push_back(scene.get());
    return scenes;
}

Scene* Scenes::Find(std::string_view name) {
    const auto& scenes = Service<World>().LoadedScenes();
    const auto found = std::ranges::find(scenes, name, &Scene::Name);
    return found == scenes.end() ? nullptr : found->get();
}

void Scenes::Search(detail::Search search, Inactive inactive) {
    for (const auto& scene : Service<World>().LoadedScenes()) {
        for (const Transform* root : scene->Roots()) {
            const bool isSearched = inactive == Inactive::Include || root->GetObject().IsActive();
            // True means the visitor has what it wants, which ends the walk over all scenes; a
            // search for all matches never returns it.
            if (isSearched && root->SearchChildren(search, inactive)) return;
        }
    }
}

SceneObject* FindObject(std::string_view path) {
    return FindActive([path](const SceneObject& object) { return PathEndsWith(&object.GetTransform(), path); });
}

SceneObject* FindTagged(std::string_view tag) {
    return FindActive([tag](const SceneObject& object) { return object.Tag() == tag; });
}

}  // namespace engine
