/*
 * Resolves the texts in content fields to objects, components and assets, and leads from a tree's
 * members to their copies. FindMember builds on FindObject, which loads ".template" addresses and
 * looks up other paths by name, from the owner outward. Failures are logged at the node and give
 * null. Remap searches its pairs by bisection, so Seal must sort them before the first lookup.
 */
#include "engine/content/Reader.h"

#include <charconv>

#include "engine/content/Assets.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Template.h"

namespace engine {

bool IsAddress(const Object&, std::string_view text) {
    return Assets::Exists(text);
}

Reader::Reader(const SceneMember& member, std::span<Transform* const> roots, std::vector<AssetRef<Asset>>& keptAssets)
    : m_owner(member), m_origin(&member.GetTransform()), m_roots(roots), m_keptAssets(keptAssets) {}

SceneObject* Reader::FindObject(const Node& node) {
    const std::string_view path = std::string_view(node.Text()).substr(0, node.Text().find('@'));
    if (path.empty()) return nullptr;
    SceneObject* found = nullptr;
    if (path.ends_with(".template")) {
        found = FindTemplate(path);
    } else if (const Transform* transform = FindTransform(path)) {
        found = &transform->GetObject();
    }
    if (!found) node.Error("there is no '{}'", path);
    return found;
}

SceneObject* Reader::FindTemplate(std::string_view address) {
    const auto loaded = Assets::Load<Template>(address);
    // The kept reference holds the template in memory while fields point into it. A template is
    // not kept by itself, since that cycle would never be released.
    if (loaded && loaded.get() != &m_owner) m_keptAssets.push_back(loaded);
    return loaded ? &loaded->Root() : nullptr;
}

Transform* Reader::FindTransform(std::string_view path) const {
    // An asset's own fields have no place in a tree, so they can reach objects only through a
    // template's address.
    if (!m_origin) return nullptr;
    if (path.starts_with('.')) return m_origin->Find(path);
    const std::size_t slash = path.find('/');
    Transform* start = FindByName(path.substr(0, slash));
    return start && slash != path.npos ? start->Find(path.substr(slash + 1)) : start;
}

Transform* Reader::FindByName(std::string_view name) const {
    // The nearest match wins: at each level the descendants come before the ancestor itself, and
    // the climb ends at a root of the file.
    for (Transform* around = m_origin; around; around = around->Parent()) {
        if (Transform* below = around->FindDescendant(name)) return below;
        if (around->Name() == name) return around;
        if (std::ranges::find(m_roots, around) != m_roots.end()) break;
    }
    if (const auto root = std::ranges::find(m_roots, name, &Transform::Name); root != m_roots.end()) return *root;
    for (const Transform* root : m_roots) {
        if (Transform* below = root->FindDescendant(name)) return below;
    }
    return nullptr;
}

SceneMember* Reader::FindMember(const Node& node, TypeTest test) {
    SceneObject* object = FindObject(node);
    if (!object || test(*object)) return object;

    const std::string& text = node.Text();
    int toSkip = 0;
    if (const std::size_t at = text.find('@'); at != text.npos)
        std::from_chars(&text[at + 1], &text[text.size()], toSkip);
    for (const auto& component : object->Components()) {
        // Only components that pass the test count. With "Car@1" and a test for Horn, the first
        // Horn lowers toSkip from 1 to 0 and the second is returned.
        if (test(*component) && toSkip-- == 0) return component.get();
    }
    node.Error("'{}' has no component of the type this field wants", text);
    return nullptr;
}

AssetRef<Asset> Reader::FindAsset(const Node& node, TypeTest test) {
    if (node.Text().empty()) return nullptr;
    AssetRef<Asset> asset = Assets::LoadAny(node.Text());
    if (asset && test(*asset)) return asset;
    node.Error("'{}' {}", node.Text(), asset ? "is another kind of asset" : "cannot be loaded");
    return nullptr;
}

void Reader::Verify(const Node& node, TextRule rule) const {
    // Without a running content check the rule is simply dropped.
    if (auto* check = ExistingService<ContentCheck>()) check->Defer(m_owner, node, rule);
}

void Remap::Seal() {
    std::ranges::sort(m_pairs);
}

Object* Remap::operator()(const Object* original) const {
    const auto found = std::ranges::lower_bound(m_pairs, original, {}, &std::pair<const Object*, Object*>::first);
    // Null comes back as null, because Add takes references and so never stores it as a key.
    return found != m_pairs.end() && found->first == original ? found->second : const_cast<Object*>(original);
}

}  // namespace engine
