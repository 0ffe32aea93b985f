#pragma once

#include <deque>

#include "engine/content/Assets.h"
#include "engine/content/Reader.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// Builds dormant objects from a scene or template file, or from other objects. All objects are made before any
/// field is read, so that fields can refer to them in any order. Internal to the engine and its tests.
class Assembly {
public:
    static AssetRef<Asset> LoadTemplate(const AssetFile& file);
    /// Adds the listed objects to the scene and returns them, not yet awake.
    static std::vector<Transform*> Populate(Scene& scene, const Node& objects);
    static void Wake(std::span<Transform* const> roots);
    static SceneMember* Clone(const SceneMember& original, const Placement& placement);

private:
    /// The roots of the file that a node was written in.
    using Scope = std::vector<Transform*>;
    struct PendingFields {
        Component* component;
        const Node* fields;
        const Scope* scope;
    };

    Assembly(Scene* scene, std::vector<AssetRef<Asset>>& keptAssets) : m_scene(scene), m_keptAssets(keptAssets) {}

    SceneObject& NewObject(Transform* parent);
    void Describe(SceneObject& object, const Node& node, const Scope& scope);
    void Expand(SceneObject& object, const AssetFile& file, const Node& mention);
    void DescribePose(Transform& transform, const Node& node);
    void DescribeComponents(SceneObject& object, const Node& list, const Scope& scope);
    Component* ExistingOrNew(SceneObject& object, std::vector<Component*>& inherited, const Node& entry);
    void ReadFields();

    static SceneObject& CloneTree(const SceneObject& original, Transform* parent, Remap& remap);
    static void CloneFields(const SceneObject& original, const Remap& remap);

    Scene* m_scene;
    std::vector<AssetRef<Asset>>& m_keptAssets;
    std::weak_ptr<Asset> m_template;
    std::deque<Scope> m_scopes;
    std::vector<PendingFields> m_pending;
    std::vector<const AssetFile*> m_expanding;
};

}  // namespace engine
