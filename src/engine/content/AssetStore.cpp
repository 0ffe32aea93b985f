/*
 * Keeps the catalogue of content files, the assets loaded from them and their parsed documents.
 * Mounting fills the catalogue, a lookup turns an address into an entry, and loading picks a
 * loader by the entry's extension and shares the result until it is released. The lookup tables
 * are keyed by views of addresses, so catalogue entries must stay in place. Releasing waits for
 * the end of the frame.
 */
#include "engine/content/AssetStore.h"

#include "engine/core/Log.h"
#include "engine/platform/Memory.h"

namespace engine {
namespace {

// A static inside a function exists from its first use, so formats declared at namespace scope in
// other source files can register in any order during start-up.
std::map<std::string, Assets::Loader>& Formats() {
    static std::map<std::string, Assets::Loader> formats;
    return formats;
}

std::string_view LastSegment(std::string_view address) {
    return address.substr(address.rfind('/') + 1);
}

// When the start matches but the whole does not, the full address is longer, so the index is in
// range. "Art/cone" matches "Art/cone.svg", but "Art/co" does not.
bool EqualsButForExtension(std::string_view full, std::string_view wanted) {
    return full == wanted || (full.starts_with(wanted) && full[wanted.size()] == '.');
}

}  // namespace

void AssetStore::AddFormat(std::string_view extension, Assets::Loader loader) {
    // The first loader registered for an extension stays; emplace ignores later ones.
    Formats().emplace(extension, loader);
}

bool AssetStore::HasFormat(const AssetFile& file) {
    return Formats().contains(file.path.extension().string());
}

void AssetStore::Mount(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        const std::string address = entry.path().lexically_relative(folder).generic_string();
        // An entry's address stays in place, because the other tables are keyed by views of it.
        const auto [place, isNew] = m_files.try_emplace(address, AssetFile{address, {}});
        // A folder mounted later takes over an address that is already known by replacing its
        // path. The entry itself remains, so pointers to it and its place in the name table still
        // hold.
        place->second.path = entry.path();
        if (isNew) m_filesByName.emplace(Assets::NameOf(place->first), &place->second);
    }
    if (error) Log::Error("{}: {}", folder.string(), error.message());
}

// Only entries with the same short name are compared. "cone" finds "Stonelay/Art/Props/cone.svg"
// by its last segment, while "Props/cone" does not, because an address with a slash must match
// from the start.
const AssetFile* AssetStore::Find(std::string_view address) const {
    const bool isBareName = address.find('/') == address.npos;
    for (auto [entry, last] = m_filesByName.equal_range(Assets::NameOf(address)); entry != last; ++entry) {
        const std::string_view full = entry->second->address;
        if (EqualsButForExtension(isBareName ? LastSegment(full) : full, address)) return entry->second;
    }
    return nullptr;
}

AssetRef<Asset> AssetStore::Load(const AssetFile& file) {
    if (const auto loaded = m_loaded.find(file.address); loaded != m_loaded.end()) return loaded->second;
    if (!HasFormat(file)) return nullptr;
    const AssetRef<Asset> asset = Formats()[file.path.extension().string()](file);
    if (!asset) return nullptr;
    // Covers loaders that do not publish by themselves; for the others it stores the same asset
    // again.
    Publish(file, asset);
    asset->OnLoaded();
    return asset;
}

void AssetStore::Publish(const AssetFile& file, const AssetRef<Asset>& asset) {
    asset->m_address = file.address;
    asset->m_name = Assets::NameOf(file.address);
    m_loaded[Find(file.address)->address] = asset;
}

const Node& AssetStore::Document(const AssetFile& file) {
    const auto [document, isNew] = m_documents.try_emplace(file.address);
    // A document that fails to load stays in the table as it is, so the file is not read again
    // until the next release.
    if (isNew) document->second = Node::Load(file.path);
    return document->second;
}

void AssetStore::OnFrameEnd() {
    if (!std::exchange(m_isReleaseDue, false)) return;
    // Releasing one asset can leave those it held unused.
    while (std::erase_if(m_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
    m_documents.clear();
    onReleased.Invoke();
    Memory::ReturnFreePages();
}

void AssetStore::ReleaseAll() {
    for (const auto& [address, asset] : m_loaded) asset->m_keptAssets.clear();  // Templates may hold each other.
    m_loaded.clear();
}

}  // namespace engine
