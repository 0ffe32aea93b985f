/*
 * Only the player's truck sets the pad off. Its body is pushed upward, a sound and the animation
 * play, and the truck is marked as jumping with lifting switched off until a delayed call takes
 * both flags back. The truck is looked up when first needed if none is assigned.
 */
#include "world/props/MakeCarJump.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ComponentUtility.h"
#include "sound/SoundManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

ENGINE_TYPE(SL::MakeCarJump);

namespace SL {
namespace {

constexpr float kJumpSeconds = 1.0f;

}  // namespace

void MakeCarJump::Describe(Schema<MakeCarJump>& schema) {
    schema.Field("animationName", &MakeCarJump::animationName)
        .Field("animationSounds", &MakeCarJump::animationSounds)
        .Field("carScript", &MakeCarJump::carScript)
        .Action("AssignCarScript", &MakeCarJump::AssignCarScript);
}

void MakeCarJump::AssignCarScript() {
    carScript = Managers::DataStonelay::GetCar();
}

void MakeCarJump::SetIsJumpingFalse() {
    // A second passes between the jump and this call, so the truck is tested again.
    if (!carScript) return;
    carScript->isJumping = false;
    carScript->allowLifting = true;
}

void MakeCarJump::OnEnable() {
    m_skeleton = PW::Functions::ComponentUtility::GetComponentInAll<SkeletonAnimation>(*this);
}

void MakeCarJump::OnTriggerEnter(Collider& other) {
    // Colliders of the truck on other layers, such as its wheels, do not set the pad off.
    if (other.Layer() != Constants::Layers::CarBody) return;
    if (!carScript) AssignCarScript();
    // A companion that rolls over the pad must not throw the player.
    if (!carScript || !other.GetTransform().IsWithin(carScript->GetTransform())) return;

    PW::SoundManager::PlayRandomSound(animationSounds);
    carScript->allowLifting = false;
    carScript->isJumping = true;
    // The impulse has no sideways part, and its strength comes from the truck, not from the pad.
    if (carScript->carRigidbody2D) carScript->carRigidbody2D->AddImpulse({0.0f, carScript->ressortJumpForce});
    if (m_skeleton) m_skeleton->Play(animationName);
    After(kJumpSeconds, &MakeCarJump::SetIsJumpingFalse);
}

}  // namespace SL
