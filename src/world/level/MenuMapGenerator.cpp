/*
 * Runs the menu's endless road: it lays copies of one block, sets the truck to drive by itself and
 * moves blocks around it as it goes. OnStart has to find the truck, since OnUpdate does nothing
 * without it. Far down the road, the scene is loaded anew to bring positions back to small
 * numbers.
 */
#include "world/level/MenuMapGenerator.h"

#include "engine/core/Core.h"
#include "framework/scenes/RoadScenes.h"
#include "framework/scenes/ScenesManager.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::MenuMapGenerator);

namespace SL {
namespace {

constexpr float kCruisingDrive = 0.6f;
constexpr float kRecycleDistance = 300.0f;

}  // namespace

void MenuMapGenerator::Describe(Schema<MenuMapGenerator>& schema) {
    schema.Field("blockToSpawn", &MenuMapGenerator::blockToSpawn)
        .Field("mapSize", &MenuMapGenerator::mapSize)
        .Field("loop", &MenuMapGenerator::loop)
        .Field("destroyInputMovement", &MenuMapGenerator::destroyInputMovement)
        .Field("updateTime", &MenuMapGenerator::updateTime);
}

void MenuMapGenerator::OnStart() {
    // Without a template the row stays empty, and the recycling passes then have nothing to do.
    for (int i = 0; blockToSpawn && i < mapSize; ++i) m_blocks.PositionInstance(*blockToSpawn, GetTransform());
    if (!SetTruckOff()) Log::Warning("No input movement to destroy for grumo vehicle");
    if (FollowCameraSL* camera = FollowCameraSL::OnMainCamera()) camera->SetCameraMenu();
}

bool MenuMapGenerator::SetTruckOff() {
    m_car = FindFirst<WheelJointCarMovement>();
    if (!m_car) return false;
    m_car->SetAutomaticDrive(true, kCruisingDrive);
    if (!destroyInputMovement) return true;

    auto* input = m_car->GetInChildren<MoveCarInput>();
    if (input) input->Destroy();
    // False makes OnStart log its warning, whether the truck or just its input is absent.
    return input != nullptr;
}

void MenuMapGenerator::OnUpdate() {
    if (!loop || !m_car) return;
    m_timer += Time::Delta();
    // Carried by a finger, the truck outruns the passes, and may go backwards.
    if (m_timer <= updateTime && !m_car->isLifted) return;
    m_timer = 0.0f;

    const float x = m_car->GetTransform().Position().x;
    if (auto* scenes = PW::ScenesManager::Instance(); scenes && x > BlockRow::kFarthestX) {
        scenes->StartTask(Tools::Scenes::ReloadRoadSceneCR());
    }
    m_blocks.RecycleBehind(x - kRecycleDistance);
    // With the truck at 1000 and a row 900 long, blocks that begin left of 700 go forward and
    // those right of 1600 go back.
    if (m_car->isLifted) m_blocks.RecycleAhead(x - kRecycleDistance + m_blocks.Length());
}

}  // namespace SL
