#pragma once

#include "engine/core/Transform.h"

namespace engine {

class Asset;
class Scene;

/// A named node of a scene or template, which carries a transform and components and owns its children.
class SceneObject final : public SceneMember {
public:
    /// A new active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    /// The object's own switch.
    bool IsActiveSelf() const { return m_isActiveSelf; }
    /// Switched on, as are all objects above it, and in a scene.
    bool IsActive() const { return m_isActive; }
    void SetActive(bool isActive);

    /// Null for a template.
    Scene* GetScene() const { return m_scene; }
    /// Part of a template: it holds values and can be copied, but never wakes.
    bool IsTemplate() const { return m_scene == nullptr; }

    /// On an active object the component has woken when this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    /// Lets `setUp` fill in the fields before the component wakes.
    template <class T, class SetUp>
    T& Add(SetUp setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        setUp(component);
        static_cast<Component&>(component).Reconcile();
        return component;
    }
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Calls `visit` on each component that has woken, and survives whatever it does to them.
    template <class Visit>
    void ForEachAwake(Visit visit) {
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            Component& component = *m_components[i];
            try {
                if (component.HasWoken()) visit(component);
            } catch (const std::exception& fault) {
                detail::ReportFault(fault, &component);
            }
        }
    }

private:
    friend class Assembly;
    friend class SceneMember;
    friend class Transform;
    friend class World;

    /// Dormant until RefreshActivity.
    SceneObject(std::string name, Scene* scene, Transform* parent);
    ~SceneObject() override;

    Component& Attach(std::unique_ptr<Component> component);
    void AssignScene(Scene* scene);
    bool ShouldBeActive() const;
    void RefreshActivity();
    void Notify(void (Component::*handler)());

    std::string m_name;
    std::string m_tag = "Untagged";
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene;
    /// The template this object is a part or a copy of. Only a copy keeps it loaded.
    std::weak_ptr<Asset> m_template;
    AssetRef<Asset> m_keptTemplate;
    int m_layer = 0;
    bool m_isActiveSelf = true;
    bool m_isActive = false;
    bool m_isBeingRemoved = false;
};

/// Where a copy goes. Without a position or rotation it keeps the original's local one.
struct Placement {
    Transform* parent = nullptr;
    std::optional<Vec3> position = std::nullopt;  ///< In the world.
    std::optional<Quat> rotation = std::nullopt;  ///< In the world.
};

namespace detail {
SceneMember* Instantiate(const SceneMember* original, const Placement& placement);
}

/// Copies a template or a live object with its children and described fields, as "Name(Clone)", and wakes the copy:
/// `Instantiate(spark, {.position = here})`. Given a component, it returns the copy's. Null gives null.
template <class T>
T* Instantiate(const T* original, const Placement& placement = {}) {
    return static_cast<T*>(detail::Instantiate(original, placement));
}
template <class T>
T* Instantiate(const Ref<T>& original, const Placement& placement = {}) {
    return Instantiate(original.Get(), placement);
}

/// Switches the object of a member that may be missing.
inline void SetActive(const SceneMember* member, bool isActive) {
    if (member) member->GetObject().SetActive(isActive);
}

/// Destroys the whole object of a member that may be missing.
inline void DestroyObject(const SceneMember* member) {
    if (member) member->GetObject().Destroy();
}

}  // namespace engine
