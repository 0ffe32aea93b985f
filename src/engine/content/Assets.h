#pragma once

#include <filesystem>
#include <string_view>
#include <typeinfo>

#include "engine/content/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

namespace engine {

/// One entry of the catalogue.
struct AssetFile {
    std::string address;  ///< Below the content folder, such as "Stonelay/Art/Props/cone.svg".
    std::filesystem::path path;
};

/// An address is a file's whole address or only its name, either with or without the extension. It is looked up
/// in the catalogue and never used as a path.
namespace Assets {

/// Adds a folder's files to the catalogue.
void Mount(const std::filesystem::path& folder);
/// Null for an unknown address.
const AssetFile* Find(std::string_view address);
inline bool Exists(std::string_view address) {
    return Find(address) != nullptr;
}
/// Sorted by address. `extension` includes the dot; an empty one matches all.
std::vector<const AssetFile*> List(std::string_view extension = {});
/// The last segment, cut at its first dot.
std::string_view NameOf(std::string_view address);

/// Null and silent for an unknown address; null with an error in the log for a broken file.
AssetRef<Asset> LoadAny(std::string_view address);

/// Null too when the asset is of another type.
template <class T>
AssetRef<T> Load(std::string_view address) {
    return std::dynamic_pointer_cast<T>(LoadAny(address));
}

/// The same on a later frame.
template <class T>
Task<AssetRef<T>> LoadLater(std::string address) {
    co_await NextFrame();
    co_return Load<T>(address);
}

/// At the end of the frame, unloads the assets that nothing holds.
void ReleaseUnused();
/// Invoked after that, for caches made from assets.
Signal<>& OnReleased();
int LoadedCount();
/// Sorted by address.
std::vector<AssetRef<Asset>> Loaded();
bool IsLoaded(std::string_view address);

/// Returns null after logging why.
using Loader = AssetRef<Asset> (*)(const AssetFile& file);

/// Teaches the catalogue a kind of file: `const Assets::Format kSvg(".svg", &LoadSvg);` at namespace scope.
struct Format {
    Format(std::string_view extension, Loader loader);
};

}  // namespace Assets
}  // namespace engine
