#pragma once

#include <span>

#include "engine/content/Asset.h"
#include "engine/content/Node.h"

namespace engine {

class SceneMember;
class SceneObject;
class Transform;

/// Tells the content check whether a text names something that exists. `owner` is the component or asset whose
/// field holds the text; all its fields are set by then.
using TextRule = bool (*)(const Object& owner, std::string_view text);

/// The rule for a field that holds an address.
bool IsAddress(const Object& owner, std::string_view text);

/// Whether a candidate is of the type that a field wants.
using TypeTest = bool (*)(const Object& candidate);

/// Resolves the references in the fields of one component or asset while it is loaded.
class Reader {
public:
    /// For an asset's own fields. The asset keeps the templates they point into loaded.
    explicit Reader(Asset& asset) : m_owner(asset), m_keptAssets(asset.m_keptAssets) {}
    /// For a component written in a file that has these roots.
    Reader(const SceneMember& member, std::span<Transform* const> roots, std::vector<AssetRef<Asset>>& keptAssets);

    static std::vector<AssetRef<Asset>>& KeptBy(Asset& asset) { return asset.m_keptAssets; }

    /// The object that a path or a template's address names. All three report a failure and give null; an empty
    /// node gives null silently.
    SceneObject* FindObject(const Node& node);
    /// That object or its first component that passes the test; "path@1" picks the second.
    SceneMember* FindMember(const Node& node, TypeTest test);
    AssetRef<Asset> FindAsset(const Node& node, TypeTest test);

    /// Has the content check apply `rule` to the node's text, or to each text of a list.
    void Verify(const Node& node, TextRule rule) const;

private:
    SceneObject* FindTemplate(std::string_view address);
    Transform* FindTransform(std::string_view path) const;
    Transform* FindByName(std::string_view name) const;

    const Object& m_owner;
    Transform* m_origin = nullptr;
    std::span<Transform* const> m_roots;
    std::vector<AssetRef<Asset>>& m_keptAssets;
};

/// Leads from the members of a tree to those of its copy.
class Remap {
public:
    void Add(const Object& original, Object& copy) { m_pairs.emplace_back(&original, &copy); }
    /// Call after the last Add.
    void Seal();
    /// Whatever lies outside the tree maps to itself.
    Object* operator()(const Object* original) const;

private:
    std::vector<std::pair<const Object*, Object*>> m_pairs;
};

}  // namespace engine
