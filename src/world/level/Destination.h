#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Vector.h"

namespace engine {
class Picture;
class SceneObject;
class TerrainStyle;
}  // namespace engine

namespace SL {

/// Things of one size class, strewn along the road. The pairs of numbers are ranges to draw from.
struct SceneryRow {
    enum class Stance {
        Upright,
        Leaning,  ///< With the slope.
        Level,    ///< Only where the ground is flat.
    };

    std::vector<engine::AssetRef<engine::Picture>> pictures;
    std::vector<engine::Ref<engine::SceneObject>> templates;  ///< For things that move; they keep their own order.
    engine::Vec2 gap{2.0f, 6.0f};
    engine::Vec2 height{1.0f, 1.0f};  ///< Of the pivot above the surface.
    engine::Vec2 scale{1.0f, 1.0f};
    int order = 55;  ///< In the background layer.
    Stance stance = Stance::Upright;
    bool isTall = false;          ///< It would hide a landmark, or be taken for part of a work site.
    bool makesClearings = false;  ///< The tall things of later rows keep away from these.
    float sway = 0.0f;            ///< Degrees that the pictures lean in the wind.

    static void Describe(engine::Schema<SceneryRow>& schema);
};

/// All that tells one setting of the road from another. A list left empty keeps what the road scene has.
class Destination : public engine::Asset {
public:
    int mapID = 0;
    std::vector<std::string> startBlocksPath;
    std::vector<std::string> roadBlocksPath;
    std::vector<std::string> endBlocksPath;

    engine::AssetRef<engine::TerrainStyle> ground;
    std::vector<SceneryRow> scenery;

    engine::Ref<engine::SceneObject> sky;  ///< Travels with the camera, and brings the music.
    std::vector<std::string> farPieces;
    std::vector<std::string> middlePieces;
    std::vector<std::string> nearPieces;

    static void Describe(engine::Schema<Destination>& schema);
};

}  // namespace SL
