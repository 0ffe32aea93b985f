/*
 * Loads catalogue files one by one, has what they hold verify itself, and reports texts that name
 * nothing. Scenes are populated, verified and unloaded; other files load as assets, and templates
 * have their whole tree verified too. Rules deferred during loading collect in m_rules and run
 * after the file is read, since a rule may look at any field of its owner.
 */
#include "engine/content/ContentCheck.h"

#include "engine/content/Assembly.h"
#include "engine/content/AssetStore.h"
#include "engine/content/Codec.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool IsScene(const AssetFile& file) {
    return file.address.ends_with(".scene");
}

void VerifyTree(const SceneMember& root) {
    for (const Component* component : root.GetAllInChildren<Component>(Inactive::Include)) component->OnVerify();
}

/// The game's registries and bare addresses both tell assets apart by name.
void CheckNamesAreUnique() {
    std::map<std::string_view, const AssetFile*> owners;
    for (const AssetFile* file : Assets::List()) {
        if (!AssetStore::HasFormat(*file) && !IsScene(*file)) continue;
        const auto [owner, isNew] = owners.emplace(Assets::NameOf(file->address), file);
        // The map keeps the first file of each name, so every later one is reported against that
        // first one.
        if (!isNew) Log::Error("{} has the same name as {}", file->address, owner->second->address);
    }
}

}  // namespace

void ContentCheck::Run() {
    ContentCheck& check = Service<ContentCheck>();
    CheckNamesAreUnique();
    for (const AssetFile* file : Assets::List()) check.CheckFile(*file);
}

void ContentCheck::Defer(const Object& owner, const Node& node, TextRule rule) {
    for (const Node& item : detail::ItemsOf(node)) m_rules.push_back({&owner, item, rule});
}

void ContentCheck::CheckFile(const AssetFile& file) {
    if (IsScene(file)) {
        const Node& document = Service<AssetStore>().Document(file);
        document.ExpectKeys({"objects"});
        Scene& scene = Service<World>().AddScene(file.address);
        for (const Transform* root : Assembly::Populate(scene, document["objects"])) VerifyTree(*root);
        scene.Unload();
    } else if (const AssetRef<Asset> asset = Assets::LoadAny(file.address)) {
        asset->OnVerify();
        if (const auto* loaded = dynamic_cast<const Template*>(asset.get())) VerifyTree(loaded->Root());
    }
    ApplyRules();
    Service<World>().Reap();
}

void ContentCheck::ApplyRules() {
    // Taking the list out first leaves m_rules empty for the next file, and a rule that defers
    // another cannot disturb this loop. Empty texts pass, as they name nothing.
    for (const auto& [owner, node, rule] : std::exchange(m_rules, {})) {
        if (owner && !node.Text().empty() && !rule(*owner, node.Text())) node.Error("there is no '{}'", node.Text());
    }
}

}  // namespace engine
