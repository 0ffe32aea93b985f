#pragma once

#include "engine/render/PictureRenderer.h"

namespace engine {

/// Shows one picture, which may be swapped for another.
class SpriteRenderer : public PictureRenderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const AssetRef<Picture>& Sprite() const { return GetPicture(); }
    void SetSprite(AssetRef<Picture> sprite) { SetPicture(std::move(sprite)); }
};

}  // namespace engine
