/*
 * Holds an object near the crane's trolley by moving it to the closest point of a box each frame,
 * and separately defines a plain marker for a top and a bottom position.
 */
#include "world/zones/Clampers.h"

#include "engine/core/Core.h"
#include "framework/data/DataStonelay.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::ClampCraneExploPosition);
ENGINE_TYPE(DM::ClamperTopBottomPositions);

namespace SL {
namespace {

/// How far the box reaches above the trolley, as a share of its depth.
constexpr float kHeadroom = 0.05f;

}  // namespace

void ClampCraneExploPosition::Describe(Schema<ClampCraneExploPosition>& schema) {
    schema.Field("xOffset", &ClampCraneExploPosition::xOffset).Field("yOffset", &ClampCraneExploPosition::yOffset);
}

void ClampCraneExploPosition::OnUpdate() {
    const WheelJointCarMovement* car = Managers::DataStonelay::GetCar();
    if (!car || !car->additionalToolTransform || car->currentEvent) return;

    const Vec2 trolley = car->additionalToolTransform->LocalPosition();
    // With the trolley at (0, 0), an xOffset of 2 and a yOffset of 10, the box spans -2 to 2 in x
    // and -10 to 0.5 in y. Negative offsets would swap its corners.
    const Area box{trolley - Vec2(xOffset, yOffset), trolley + Vec2(xOffset, kHeadroom * yOffset)};
    GetTransform().SetLocalPosition2D(box.ClosestPoint(GetTransform().LocalPosition()));
}

}  // namespace SL

void DM::ClamperTopBottomPositions::Describe(Schema<ClamperTopBottomPositions>& schema) {
    schema.Field("Type", &ClamperTopBottomPositions::Type)
        .Field("topPos", &ClamperTopBottomPositions::topPos)
        .Field("bottomPos", &ClamperTopBottomPositions::bottomPos);
}
