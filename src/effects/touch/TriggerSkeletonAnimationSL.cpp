/*
 * Switches a skeleton between a frozen greeting and an idle loop. OnExitScreen resets it to the
 * greeting with a time scale of 0, and a truck entering the trigger thaws it. When the greeting
 * completes, the listener added in OnStart begins the idle, and OnUpdate resets everything once
 * the building has left the screen. m_firstEntry is true while it waits for a truck.
 */
#include "effects/touch/TriggerSkeletonAnimationSL.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ComponentUtility.h"
#include "framework/functions/ScreenInfo.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using namespace PW::Functions;

ENGINE_TYPE(SL::TriggerSkeletonAnimationSL);

namespace SL {
namespace {

/// A truck that starts nearer than this has not arrived, and gets no greeting.
constexpr float kNextDoorDistance = 10.0f;

constexpr TextRule kIsAnimation = &IsAnimationOf<&TriggerSkeletonAnimationSL::skeletonAnimation>;

}  // namespace

void TriggerSkeletonAnimationSL::Describe(Schema<TriggerSkeletonAnimationSL>& schema) {
    schema.Field("skeletonAnimation", &TriggerSkeletonAnimationSL::skeletonAnimation)
        .Field("animationName", &TriggerSkeletonAnimationSL::animationName, kIsAnimation)
        .Field("idleAnimationName", &TriggerSkeletonAnimationSL::idleAnimationName, kIsAnimation)
        .Action("OnExitScreen", &TriggerSkeletonAnimationSL::OnExitScreen);
}

void TriggerSkeletonAnimationSL::OnStart() {
    if (auto* zone = Get<BoxCollider>()) zone->SetTrigger(true);
    if (!skeletonAnimation) skeletonAnimation = ComponentUtility::GetComponentInAll<SkeletonAnimation>(*this);
    if (!skeletonAnimation) return;
    m_buildingBoxCol = skeletonAnimation->Get<BoxCollider>();
    skeletonAnimation->onAnimationComplete.Add(this, [this](const std::string& finished) {
        // The idle's own completions are ignored, or it would be started again at each one.
        if (finished != idleAnimationName) PlayIdle();
    });
    // The reset comes before the distance check, since it would undo the idle started below.
    OnExitScreen();
    m_startDone = true;

    const WheelJointCarMovement* car = Managers::DataStonelay::GetCar();
    // Only x counts: a truck at 12 and a building at 5 are 7 apart, so the idle starts at once.
    if (!car || std::abs(car->GetTransform().Position().x - GetTransform().Position().x) >= kNextDoorDistance) return;
    Thaw();
    PlayIdle();
}

void TriggerSkeletonAnimationSL::OnUpdate() {
    // The reset sets m_firstEntry, so it happens once per exit and not in every frame off screen.
    if (!m_firstEntry && m_buildingBoxCol && !ScreenInfo::IsInsideScreen(*m_buildingBoxCol)) OnExitScreen();
}

void TriggerSkeletonAnimationSL::OnTriggerEnter(Collider& other) {
    // Entries before OnStart has finished are ignored, as its reset would freeze the greeting
    // again.
    if (m_startDone && m_firstEntry && ComponentUtility::GetComponentInAll<WheelJointCarMovement>(other)) Thaw();
}

void TriggerSkeletonAnimationSL::OnExitScreen() {
    m_firstEntry = true;
    if (!skeletonAnimation) return;
    skeletonAnimation->ClearTracks();
    skeletonAnimation->Play(animationName);
    skeletonAnimation->timeScale = 0.0f;
}

void TriggerSkeletonAnimationSL::Thaw() {
    m_firstEntry = false;
    if (skeletonAnimation) skeletonAnimation->timeScale = 1.0f;
}

void TriggerSkeletonAnimationSL::PlayIdle() {
    if (!idleAnimationName.empty()) skeletonAnimation->PlayLoop(idleAnimationName);
}

}  // namespace SL
