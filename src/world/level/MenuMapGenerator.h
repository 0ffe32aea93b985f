#pragma once

#include "world/level/BlockRow.h"

namespace SL {

class WheelJointCarMovement;

/// The endless road behind the main menu, along which the scene's truck drives by itself.
/// It must start after the follow camera has bound to the truck, since it sets the zoom.
class MenuMapGenerator : public engine::Component {
public:
    engine::Ref<engine::SceneObject> blockToSpawn;
    int mapSize = 4;
    bool loop = true;
    bool destroyInputMovement = false;
    float updateTime = 3.0f;  ///< Seconds between the passes that recycle blocks.

    static void Describe(engine::Schema<MenuMapGenerator>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool SetTruckOff();

    BlockRow m_blocks;
    engine::Ref<WheelJointCarMovement> m_car;
    float m_timer = 0.0f;
};

}  // namespace SL
