#pragma once

#include <string>

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Picture;
class SpriteRenderer;
}  // namespace engine

namespace SL {

/// For trying out remote pictures: shows one on a sprite renderer, an image or both.
class RetrieveTextureTest : public engine::Component {
public:
    /// The setting "urls.testPicture" when empty.
    std::string wwwTexture;
    /// Those of its own object when not set.
    engine::Ref<engine::SpriteRenderer> spriterRenderer;
    engine::Ref<engine::Image> UIImage;
    engine::ActionList<> AfterInfoFound;
    engine::AssetRef<engine::Picture> texture;

    static void Describe(engine::Schema<RetrieveTextureTest>& schema);

    void AssignTexture(const std::string& address);

private:
    engine::Routine GetTexture();
};

}  // namespace SL
