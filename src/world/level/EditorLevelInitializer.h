#pragma once

#include "engine/core/Component.h"

namespace SL {

/// A designer's note of the choices that a level is meant for. It does nothing in the game.
class EditorLevelInitializer : public engine::Component {
public:
    /// The meanings of `carID` and `mapID`.
    enum class Car { Default = -1, Foreuse, Bulldozer, Pelleteuse, Grue };
    enum class Map { Minigames = -1, Rocks_Bricks, Mud, House_Tunnel_Bridge };

    Car car = Car::Foreuse;
    Map map = Map::Rocks_Bricks;
    int disguiseID = 0;
    int disguiseIDtmp = 0;

    static void Describe(engine::Schema<EditorLevelInitializer>& schema);
};

}  // namespace SL
