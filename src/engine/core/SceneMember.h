#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

/// Whether a search also enters objects that are switched off.
enum class Inactive { Skip, Include };

namespace detail {

/// Is shown components one by one, and returns true to end the search.
struct Search {
    bool (*visit)(Component& component, void* result);
    void* result;

    bool operator()(Component& component) const { return visit(component, result); }

    template <class T>
    static Search ForFirst(T*& found) {
        return {[](Component& c, void* out) { return (*static_cast<T**>(out) = dynamic_cast<T*>(&c)) != nullptr; },
                &found};
    }
    template <class T>
    static Search ForAll(std::vector<T*>& found) {
        return {[](Component& c, void* out) {
                    if (T* match = dynamic_cast<T*>(&c)) static_cast<std::vector<T*>*>(out)->push_back(match);
                    return false;
                },
                &found};
    }
};

}  // namespace detail

/// What a scene object and its components can both do. The searches take a component type or an interface, and
/// those through parents or children start with the object itself.
class SceneMember : public Object {
public:
    SceneObject& GetObject() const { return *m_object; }
    Transform& GetTransform() const { return *m_transform; }
    /// The name of the scene object.
    const std::string& Name() const;

    template <class T>
    T* Get() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <class T>
    T* GetInParents() const {
        return First<T>(Scope::Parents, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetAll() const {
        return All<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }
    template <class T>
    std::vector<T*> GetAllInParents() const {
        return All<T>(Scope::Parents, Inactive::Include);
    }

    /// Destroys this component, or this object with its children, at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// True from Destroy until the end of the frame.
    bool IsDoomed() const { return m_isDoomed; }

    bool SearchChildren(detail::Search search, Inactive inactive) const;

private:
    friend class SceneObject;
    friend class World;
    enum class Scope { Self, Children, Parents };

    bool SearchSelf(detail::Search search) const;
    void Search(Scope scope, detail::Search search, Inactive inactive) const;

    template <class T>
    T* First(Scope scope, Inactive inactive) const {
        T* found = nullptr;
        Search(scope, detail::Search::ForFirst(found), inactive);
        return found;
    }
    template <class T>
    std::vector<T*> All(Scope scope, Inactive inactive) const {
        std::vector<T*> found;
        Search(scope, detail::Search::ForAll(found), inactive);
        return found;
    }

    SceneObject* m_object = nullptr;
    Transform* m_transform = nullptr;
    bool m_isDoomed = false;
};

}  // namespace engine
