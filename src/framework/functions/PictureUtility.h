#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Picture;
class WebRequest;
}  // namespace engine

// A picture serves both as texture and as sprite.

namespace PW::Functions::TextureUtility {

/// At once; null when there is no picture at that address.
engine::AssetRef<engine::Picture> GetTextureFromResources(std::string_view path);
/// The picture of a finished download, or else the fallback. `filepath` is for the log.
engine::AssetRef<engine::Picture> CreateTextureFromWWW(const engine::WebRequest& download,
                                                       engine::AssetRef<engine::Picture> fallback,
                                                       std::string_view filepath = {});

}  // namespace PW::Functions::TextureUtility

namespace PW::Functions::SpriteUtility {

inline engine::AssetRef<engine::Picture> GetSpriteFromResources(std::string_view path) {
    return TextureUtility::GetTextureFromResources(path);
}
inline engine::AssetRef<engine::Picture> CreateSpriteFromTexture(engine::AssetRef<engine::Picture> texture) {
    return texture;
}
inline engine::AssetRef<engine::Picture> CreateSpriteFromWWW(const engine::WebRequest& download,
                                                             engine::AssetRef<engine::Picture> fallback,
                                                             std::string_view filepath = {}) {
    return TextureUtility::CreateTextureFromWWW(download, std::move(fallback), filepath);
}

}  // namespace PW::Functions::SpriteUtility
