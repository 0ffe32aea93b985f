/*
 * Tells the engine's schema the field names of a destination and of the scenery rows it holds.
 * Nothing here acts on the values. MapGenerator2 reads the block and background lists and the sky
 * once it has chosen a recipe.
 */
#include "world/level/Destination.h"

#include "engine/core/Core.h"
#include "engine/render/Terrain.h"

using namespace engine;

ENGINE_TYPE(SL::Destination);

namespace SL {

void SceneryRow::Describe(Schema<SceneryRow>& schema) {
    schema.Field("pictures", &SceneryRow::pictures)
        .Field("templates", &SceneryRow::templates)
        .Field("gap", &SceneryRow::gap)
        .Field("height", &SceneryRow::height)
        .Field("scale", &SceneryRow::scale)
        .Field("order", &SceneryRow::order)
        .Field("stance", &SceneryRow::stance)
        .Field("isTall", &SceneryRow::isTall)
        .Field("makesClearings", &SceneryRow::makesClearings)
        .Field("sway", &SceneryRow::sway);
}

void Destination::Describe(Schema<Destination>& schema) {
    // MapGenerator2 compares this number with that of the chosen recipe. If several destinations
    // share it, the last one in the generator's list wins.
    schema.Field("mapID", &Destination::mapID)
        .Field("startBlocksPath", &Destination::startBlocksPath, IsAddress)
        .Field("roadBlocksPath", &Destination::roadBlocksPath, IsAddress)
        .Field("endBlocksPath", &Destination::endBlocksPath, IsAddress)
        .Field("ground", &Destination::ground)
        .Field("scenery", &Destination::scenery)
        .Field("sky", &Destination::sky)
        .Field("farPieces", &Destination::farPieces, IsAddress)
        .Field("middlePieces", &Destination::middlePieces, IsAddress)
        .Field("nearPieces", &Destination::nearPieces, IsAddress);
}

}  // namespace SL
