/*
 * Puts the recipe of a level and its minigame entries into the schema, and checks a recipe for
 * missing event blocks.
 */
#include "world/level/MapType.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(SL::MapType);

namespace SL {

void MapType::Describe(Schema<MapType>& schema) {
    schema.Field("carID", &MapType::carID)
        .Field("mapID", &MapType::mapID)
        .Field("assetSpecificPath", &MapType::assetSpecificPath)
        .Field("mapBlocks", &MapType::mapBlocks)
        .Field("needsPNJWithCache", &MapType::needsPNJWithCache)
        .Field("randomEventOrder", &MapType::randomEventOrder)
        .Field("eventBlocksPath", &MapType::eventBlocksPath, IsAddress);
}

void MapType::OnVerify() const {
    // PlanTrip takes a new path for each Event entry, so three entries with two paths are
    // reported. Spare paths are fine, as in a city recipe that has no Event entries.
    if (std::ranges::count(mapBlocks, MapBlock::Event) > std::ssize(eventBlocksPath)) {
        Log::Error("{}: there are more Event entries than event blocks", Name());
    }
}

void MinigamePossibilities::Describe(Schema<MinigamePossibilities>& schema) {
    schema.Field("mapPosition", &MinigamePossibilities::mapPosition)
        .Field("blockPath", &MinigamePossibilities::blockPath, IsAddress);
}

}  // namespace SL
