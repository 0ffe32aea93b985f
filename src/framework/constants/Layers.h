/*
 * Gives each named physics layer an index and a mask made from it, and declares the table of
 * colliding pairs. The index is also the layer's row and bit in that table, so renumbering a layer
 * means moving its row and its bit in every other row. SetCollisionMatrixFromConstants hands the
 * table over as a whole.
 */
#pragma once

#include <array>

#include "engine/core/Layers.h"

/// The physics layers, as content/layers.yaml names them.
namespace SL::Constants::Layers {

inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int Ignore_Raycast = 2;
// Index 3 has no name, and its row in the table is marked unused.
inline constexpr int Water = 4;
inline constexpr int UI = 5;
// 6 and 7 are left free as well. Closing such a gap would part all later layers from their rows
// and bits.
inline constexpr int GroundForWheels = 8;
inline constexpr int CarBody = 9;
inline constexpr int Onlygroundcollide = 10;
inline constexpr int MainCar = 11;
inline constexpr int NoCarCol = 12;
inline constexpr int EventObjects = 13;
inline constexpr int SlowVehicleLayer = 14;
inline constexpr int MovableBridge = 15;
inline constexpr int DiggingVehicleLayer = 16;
inline constexpr int InteractableObject = 17;
inline constexpr int PNJ = 18;
inline constexpr int InteractableObjectGroundOnly = 19;
inline constexpr int MudNoCol = 20;
inline constexpr int Mud = 21;
inline constexpr int CollideOnlyMainCar = 22;
inline constexpr int CollideOnlyDefault = 23;
inline constexpr int Tool = 24;
inline constexpr int Ramp = 25;
inline constexpr int Minigame = 26;
inline constexpr int GrumoTriggerLayer = 27;
inline constexpr int MudNoColNoBlur = 28;

// Masks are derived from the indices, so they follow when a number changes. The two are not
// interchangeable: GroundForWheels is the index 8, while its mask has bit 8 set, which is 256.
inline constexpr auto DefaultMask = engine::LayerMask::Of(Default);
inline constexpr auto TransparentFXMask = engine::LayerMask::Of(TransparentFX);
inline constexpr auto Ignore_RaycastMask = engine::LayerMask::Of(Ignore_Raycast);
inline constexpr auto WaterMask = engine::LayerMask::Of(Water);
inline constexpr auto UIMask = engine::LayerMask::Of(UI);
inline constexpr auto GroundForWheelsMask = engine::LayerMask::Of(GroundForWheels);
inline constexpr auto CarBodyMask = engine::LayerMask::Of(CarBody);
inline constexpr auto OnlygroundcollideMask = engine::LayerMask::Of(Onlygroundcollide);
inline constexpr auto MainCarMask = engine::LayerMask::Of(MainCar);
inline constexpr auto NoCarColMask = engine::LayerMask::Of(NoCarCol);
inline constexpr auto EventObjectsMask = engine::LayerMask::Of(EventObjects);
inline constexpr auto SlowVehicleLayerMask = engine::LayerMask::Of(SlowVehicleLayer);
inline constexpr auto MovableBridgeMask = engine::LayerMask::Of(MovableBridge);
inline constexpr auto DiggingVehicleLayerMask = engine::LayerMask::Of(DiggingVehicleLayer);
inline constexpr auto InteractableObjectMask = engine::LayerMask::Of(InteractableObject);
inline constexpr auto PNJMask = engine::LayerMask::Of(PNJ);
inline constexpr auto InteractableObjectGroundOnlyMask = engine::LayerMask::Of(InteractableObjectGroundOnly);
inline constexpr auto MudNoColMask = engine::LayerMask::Of(MudNoCol);
inline constexpr auto MudMask = engine::LayerMask::Of(Mud);
inline constexpr auto CollideOnlyMainCarMask = engine::LayerMask::Of(CollideOnlyMainCar);
inline constexpr auto CollideOnlyDefaultMask = engine::LayerMask::Of(CollideOnlyDefault);
inline constexpr auto ToolMask = engine::LayerMask::Of(Tool);
inline constexpr auto RampMask = engine::LayerMask::Of(Ramp);
inline constexpr auto MinigameMask = engine::LayerMask::Of(Minigame);
inline constexpr auto GrumoTriggerLayerMask = engine::LayerMask::Of(GrumoTriggerLayer);
inline constexpr auto MudNoColNoBlurMask = engine::LayerMask::Of(MudNoColNoBlur);

/// Bit j of row i is set when layers i and j collide. The table is symmetric.
extern const std::array<engine::LayerMask, engine::kLayerCount> LayerCollisionMasks;

// Edits to the table reach the physics through this call. Changing one pair takes two bits to keep
// the symmetry: for Mud and Tool, bit 24 of row 21 and bit 21 of row 24.
void SetCollisionMatrixFromConstants();

}  // namespace SL::Constants::Layers
