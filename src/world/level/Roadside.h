#pragma once

#include "engine/core/Component.h"
#include "world/level/Destination.h"

namespace engine {
class RandomStream;
class Terrain;
}  // namespace engine

namespace SL {

/// Gives the terrain on its object the look of the level's destination and strews that destination's scenery along
/// it, so that one block fits every trip. The same block in the same place always looks the same.
class Roadside : public engine::Component {
public:
    /// For ground that is not part of an assembled level.
    engine::AssetRef<Destination> destination;
    /// Stretches of local x without tall scenery, and without any.
    std::vector<engine::Vec2> keepClear;
    std::vector<engine::Vec2> keepBare;

    static void Describe(engine::Schema<Roadside>& schema);

private:
    void OnWake() override;

    void Strew(const SceneryRow& row, engine::RandomStream& random);
    bool HasRoom(const SceneryRow& row, float left, float right) const;
    engine::Transform& Create(const SceneryRow& row, int index);

    engine::Ref<engine::Terrain> m_terrain;
};

}  // namespace SL
