#include "framework/functions/PictureUtility.h"

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Picture.h"

using namespace engine;

namespace PW::Functions::TextureUtility {

AssetRef<Picture> GetTextureFromResources(std::string_view path) {
    return Assets::Load<Picture>(path);
}

AssetRef<Picture> CreateTextureFromWWW(const WebRequest& download, AssetRef<Picture> fallback,
                                       std::string_view filepath) {
    const AssetRef<Picture> picture =
        download.GetPicture() ? download.GetPicture() : Picture::FromBytes(download.Body());
    if (!picture) Log::Info("Network", "texture recuperation failed: {}", filepath);
    return picture ? picture : fallback;
}

}  // namespace PW::Functions::TextureUtility
