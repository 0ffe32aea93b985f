#pragma once

#include <map>

#include "engine/content/Assets.h"
#include "engine/content/Node.h"
#include "engine/core/Service.h"

namespace engine {

/// The state behind Assets. Internal to the engine.
class AssetStore final : public System {
public:
    static void AddFormat(std::string_view extension, Assets::Loader loader);
    static bool HasFormat(const AssetFile& file);

    void Mount(const std::filesystem::path& folder);
    const AssetFile* Find(std::string_view address) const;
    const auto& Files() const { return m_files; }

    AssetRef<Asset> Load(const AssetFile& file);
    /// Lets a loader share its asset before reading the fields, which may lead back to it.
    void Publish(const AssetFile& file, const AssetRef<Asset>& asset);
    /// Parsed once, and kept until unused assets are next released.
    const Node& Document(const AssetFile& file);

    void RequestRelease() { m_isReleaseDue = true; }
    void ReleaseAll();
    const auto& Loaded() const { return m_loaded; }
    int LoadedCount() const { return static_cast<int>(m_loaded.size()); }

    Signal<> onReleased;

private:
    SystemOrder Order() const override { return SystemOrder::Content; }
    void OnFrameEnd() override;

    std::map<std::string, AssetFile, std::less<>> m_files;
    std::multimap<std::string_view, const AssetFile*> m_filesByName;
    std::map<std::string_view, AssetRef<Asset>> m_loaded;
    std::map<std::string_view, Node> m_documents;
    bool m_isReleaseDue = false;
};

}  // namespace engine
