/*
 * Loads pictures from the assets or takes them from a finished download, trying the picture the
 * request holds, then its raw bytes, then the fallback.
 */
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
    // A picture the request already holds saves a second decode.
    if (download.GetPicture()) return download.GetPicture();
    // What the request refused as a picture would be refused again, after as long a decode.
    const bool isRefused = download.Result() == WebRequest::Outcome::BadData;
    if (!download.Body().empty() && !isRefused) {
        Log::Info("Network", "first method didnt work");
        // Null when the bytes do not decode, which leads on to the fallback.
        if (AssetRef<Picture> decoded = Picture::FromBytes(download.Body())) {
            Log::Info("Network", "Done loading image from :{}", filepath);
            return decoded;
        }
    }
    Log::Info("Network", "texture recuperation failed: {}", filepath);
    return fallback;
}

}  // namespace PW::Functions::TextureUtility
