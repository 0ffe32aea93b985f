/*
 * Offers the asset store to the rest of the engine as plain functions, and adds the loader for
 * data assets. That loader creates an object of the type named in the document, shares it through
 * the store and then fills its fields. The other functions hold no state and pass their work to
 * the store service.
 */
#include "engine/content/Assets.h"

#include "engine/content/AssetStore.h"
#include "engine/content/Reader.h"
#include "engine/content/Type.h"

namespace engine::Assets {
namespace {

AssetRef<Asset> LoadDataAsset(const AssetFile& file) {
    const Node& document = Service<AssetStore>().Document(file);
    const std::string& typeName = document["type"].Text();
    std::unique_ptr<Object> created = Types::Create(typeName);
    if (!dynamic_cast<Asset*>(created.get())) {
        // The error is attached to the document, so it is reported only when there is one.
        if (document) document.Error("'{}' is not a type of data asset", typeName);
        return nullptr;
    }
    const AssetRef<Asset> asset(static_cast<Asset*>(created.release()));  // As an Asset, so that it can share itself.
    // Must precede the fields: one that refers back to this asset, directly or through others,
    // then gets this instance instead of starting another load.
    Service<AssetStore>().Publish(file, asset);

    Reader reader(*asset);
    for (const Node& field : document) {
        // "type" has chosen the class and is not a field of it.
        if (field.Key() != "type") Types::Of(*asset)->ReadField(Types::Whole(*asset), field, reader);
    }
    return asset;
}

const Format kDataAsset(".asset", &LoadDataAsset);

}  // namespace

Format::Format(std::string_view extension, Loader loader) {
    AssetStore::AddFormat(extension, loader);
}

void Mount(const std::filesystem::path& folder) {
    Service<AssetStore>().Mount(folder);
}
const AssetFile* Find(std::string_view address) {
    return Service<AssetStore>().Find(address);
}

std::vector<const AssetFile*> List(std::string_view extension) {
    std::vector<const AssetFile*> files;
    for (const auto& [address, file] : Service<AssetStore>().Files()) {
        if (address.ends_with(extension)) files.push_back(&file);
    }
    return files;
}

// Without a slash, rfind gives npos and adding one wraps to zero, so nothing is removed.
// "Art/hill.day.svg" gives "hill". The result is a view into the argument and must not outlive its
// text.
std::string_view NameOf(std::string_view address) {
    address.remove_prefix(address.rfind('/') + 1);
    return address.substr(0, address.find('.'));
}

AssetRef<Asset> LoadAny(std::string_view address) {
    const AssetFile* file = Find(address);
    return file ? Service<AssetStore>().Load(*file) : nullptr;
}

void ReleaseUnused() {
    Service<AssetStore>().RequestRelease();
}
Signal<>& OnReleased() {
    return Service<AssetStore>().onReleased;
}
int LoadedCount() {
    return Service<AssetStore>().LoadedCount();
}

// The returned references count as uses, so a release leaves these assets loaded while the list
// exists.
std::vector<AssetRef<Asset>> Loaded() {
    std::vector<AssetRef<Asset>> assets;
    for (const auto& [address, asset] : Service<AssetStore>().Loaded()) assets.push_back(asset);
    return assets;
}

// Looks only at what is already loaded and does not load anything itself.
bool IsLoaded(std::string_view address) {
    const AssetFile* file = Find(address);
    return file && Service<AssetStore>().Loaded().contains(file->address);
}

}  // namespace engine::Assets
