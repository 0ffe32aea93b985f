// The vehicle's share of working a tool; the running work site does the rest.

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/tween/Tween.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/sites/CarEventTrigger.h"
#include "world/sites/MultistateObject.h"

using namespace engine;

namespace SL {
namespace {

// How much cable the crane gives at each of its sites.
constexpr float kFurnitureCable = 15.0f;
constexpr float kWallCable = 18.0f;
constexpr float kDiggingCable = 45.0f;

constexpr float kShovelPullBackTime = 0.3f;
/// The shovel may be steered again once the finger is this far beside the rock.
constexpr float kRockClearance = 2.0f;
constexpr float kShakeLingerTime = 0.5f;
constexpr float kDrillRunOutTime = 1.0f;
constexpr float kDrillSoundTime = 0.5f;

}  // namespace

void WheelJointCarMovement::DropToolTouch() {
    if (toolInfo) toolInfo->touchPos = Vec3(0.0f);
}

void WheelJointCarMovement::PayOutCable() {
    const CarEventTrigger& site = *currentEvent;
    DistanceJoint* cable = site.toolDistanceTargetJoint;
    if (!cable || site.isFinished) return;
    if (site.isGruePlacerMeuble) cable->distance = kFurnitureCable;
    if (site.isGrueCasserMur) cable->distance = kWallCable;
    if (site.isGrueCreuse) cable->distance = kDiggingCable;
}

void WheelJointCarMovement::ReleaseTool() {
    CarEventTrigger& site = *currentEvent;
    if (site.isForreuseCasserRocher) {
        auto* rock = site.GetInChildren<MultistateObject>();
        if (rock && rock->shakeGrumoWhileTouchingRocks) rock->After(kShakeLingerTime, &MultistateObject::StopShaking);
    }
    if (site.isPelleteuseCasserRocher) {
        site.toolStartFinished = false;
        PelleCasserRocheTouchReleased();
    } else {
        site.ToolRelease();
    }
}

// The shovel bounces back from each blow, and waits there until the finger has swung away from the rock.
void WheelJointCarMovement::TrackRockShovel() {
    CarEventTrigger* site = currentEvent;
    if (!site || !site->isPlaced || !site->isPelleteuseCasserRocher || !site->rock) return;
    MultistateObject& rock = *site->rock;
    if (rock.hasBeenTouched) {
        site->toolStartFinished = false;
        if (PullShovelBack()) rock.hasBeenTouched = false;
    } else if (!Interfaces::BVTouchInfo::GetCurrentInfo(this)) {
        // A blow may land after its finger has gone.
        site->toolStartFinished |= !PW::Tween::HasTweenOfType(toolTransform, TweenKind::LocalMove);
    } else if (const auto* outline = rock.Get<Collider>(); outline && toolInfo && !site->toolStartFinished) {
        const float fingerDistance = std::abs(toolInfo->touchPos.x - rock.GetTransform().Position().x);
        site->toolStartFinished = fingerDistance > outline->WorldBounds().HalfSize().x + kRockClearance;
    }
}

/// False when the shovel is on its way already.
bool WheelJointCarMovement::PullShovelBack(Callback<> onArrival) {
    const Transform* pose = currentEvent->pelleRockBreaker;
    if (!pose || !toolTransform) return false;
    currentEvent->pellePos = pose->Position();
    // Or it would go on hammering with no finger to swing it.
    if (TargetJoint* pull = currentEvent->toolTargetJoint)
        pull->SetTarget(GetTransform().TransformPoint(pose->LocalPosition()));
    if (PW::Tween::HasTweenOfType(toolTransform, TweenKind::LocalMove)) return false;
    PW::Tween::LaunchMoveLocal(toolTransform, pose->LocalPosition(), kShovelPullBackTime, std::move(onArrival))
        .SetEase(Ease::InOutQuad);
    return true;
}

void WheelJointCarMovement::PelleCasserRocheTouchReleased() {
    if (CarEventTrigger* site = currentEvent) {
        site->pelleAssigned = false;
        if (site->pelleRockBreaker) site->pellePos = site->pelleRockBreaker->Position();
        if (site->rockTouched && site->rock) {
            site->rock->hasBeenTouched = false;
            PullShovelBack({site, &CarEventTrigger::SetToolStartTrue});
        } else {
            site->SetToolStartTrue();
        }
    }
    if (!toolInfo || Interfaces::BVTouchInfo::CurrentTouches().empty()) return;
    toolInfo->ForceTouchEnd(false);
    DropToolTouch();
}

void WheelJointCarMovement::SetForeuseToolAnimation(bool toolOn) {
    auto* drill = toolTransform ? toolTransform->GetInChildren<SkeletonAnimation>() : nullptr;
    if (!drill || !drill->HasAnimation("foreuse_on") || !drill->HasAnimation("foreuse_off")) {
        return Log::Info("Player", "Foreuse tool animation could not be launched. Check assignations");
    }
    drill->CancelCalls();
    if (toolOn) {
        if (drill->CurrentAnimation() != "foreuse_on") drill->PlayLoop("foreuse_on");
        PlayToolLoopSound(kDrillSoundTime);
    } else {
        drill->After(kDrillRunOutTime, [drill] { drill->Play("foreuse_off"); });
        StopToolLoopSound(kDrillSoundTime);
    }
}

}  // namespace SL
