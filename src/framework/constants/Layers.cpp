#include "framework/constants/Layers.h"

#include "framework/functions/LayerMaskUtility.h"

namespace SL::Constants::Layers {

const std::array<engine::LayerMask, engine::kLayerCount> LayerCollisionMasks = {
    0xF5B71BDD,  // Default
    0xE40000C8,  // TransparentFX
    0xE52A3FDD,  // Ignore_Raycast
    0xFFFFFFFF,  // (unused)
    0xE5203FDD,  // Water
    0xE40000C8,  // UI
    0xFFFFFFFF,  // (unused)
    0xFFFFFFFF,  // (unused)
    0xE62EA5DD,  // GroundForWheels
    0xEEA3CADD,  // CarBody
    0xE60181DC,  // Onlygroundcollide
    0xE5620ADD,  // MainCar
    0xE42AB0DD,  // NoCarCol
    0xE62831DC,  // EventObjects
    0xE42602C8,  // SlowVehicleLayer
    0xE42497C8,  // MovableBridge
    0xE42606C9,  // DiggingVehicleLayer
    0xEE8B5BCD,  // InteractableObject
    0xEE21C1C9,  // PNJ
    0xE60A31CC,  // InteractableObjectGroundOnly
    0xE43000C9,  // MudNoCol
    0xF535FBDD,  // Mud
    0xE50008C8,  // CollideOnlyMainCar
    0xE48202C9,  // CollideOnlyDefault
    0xE46008DD,  // Tool
    0xE40E27C8,  // Ramp
    0xF7FFFFFF,  // Minigame
    0xE00602C8,  // GrumoTriggerLayer
    0xE42000C9,  // MudNoColNoBlur
    0xFFFFFFFF,  // (unused)
    0xFFFFFFFF,  // (unused)
    0xFFFFFFFF,  // (unused)
};

void SetCollisionMatrixFromConstants() {
    PW::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(LayerCollisionMasks);
}

}  // namespace SL::Constants::Layers
