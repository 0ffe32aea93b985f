/*
 * Plays the end of a trip, from the truck entering the trigger to the fade into the Garage scene.
 * The trigger takes control from the player, OnUpdate then steers the truck until it is close
 * enough to its spot, and Park starts the closing routine. The companion is prepared on a separate
 * path, which begins in OnWake and runs as soon as its generator has delivered. The two paths meet
 * in CelebrateCR, which makes the companion jump only if it is there and has a height to reach.
 */
#include "menus/ending/EndGameAnimationController.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/tween/Tween.h"
#include "sound/SoundManager.h"
#include "sound/components/PNJSoundController.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/vehicle/CarBodyCollision.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/GeneratePNJ.h"
#include "world/companion/PNJManagerStonelay.h"
#include "world/level/MapGenerator2.h"

using namespace engine;
using PW::SoundManager;
using SL::Managers::DataStonelay;
using SL::Managers::GaManagerStonelay;

ENGINE_TYPE(SL::EndGameAnimationController);

namespace SL {
namespace {

using Self = EndGameAnimationController;

// At or below this drive, reversing included, the truck is sent off at full drive instead.
constexpr float kCrawlingDrive = 0.25f;
// Measured to either side: with the spot at x 100, the truck parks anywhere from 98 to 102.
constexpr float kParkingTolerance = 2.0f;

constexpr float kWinkToMenuSeconds = 2.4f;
constexpr float kCompanionSettleSeconds = 1.0f;
constexpr float kFirstJumpDelay = 1.8f;
constexpr float kCheerDelay = 1.6f;
constexpr float kLastJumpDelay = 0.4f;
constexpr float kLastJumpExtraHeight = 1.0f;

// The jump and landing sounds are free functions, so tweens can call them without an owner.
// Without a companion manager they stay silent.
void PlayJumpSound() {
    if (const auto* companions = PNJManagerStonelay::Instance()) SoundManager::PlaySound(companions->onEndingJumpSound);
}

void PlayLandingSound() {
    if (const auto* companions = PNJManagerStonelay::Instance()) {
        SoundManager::PlaySound(companions->onEndingTouchGroundSound);
    }
}

}  // namespace

void Self::Describe(Schema<Self>& schema) {
    schema.Field("carFinalPos", &Self::carFinalPos)
        .Field("particlesParent", &Self::particlesParent)
        .Field("targetMoveDir", &Self::targetMoveDir)
        .Field("onEnteredEndingZone", &Self::onEnteredEndingZone)
        .Field("waitingTime", &Self::waitingTime)
        .Field("pnjGenerator", &Self::pnjGenerator)
        .Field("pnjPos", &Self::pnjPos)
        .Field("carJumpPos", &Self::carJumpPos)
        .Field("carJumpTime", &Self::carJumpTime)
        .Field("carNumOfJumps", &Self::carNumOfJumps)
        .Field("screenZoom", &Self::screenZoom)
        .Field("screenPosTransform", &Self::screenPosTransform)
        .Field("camAnimationTime", &Self::camAnimationTime);
}

// Without a chosen map, or on a minigame map, there is no trip to end. The level is searched for
// on each call, since nothing is cached here.
Self* Self::OfCurrentTrip() {
    const DataStonelay* choices = DataStonelay::Instance();
    if (!choices || choices->mapID == DataStonelay::kNone || choices->isMinigameMap) return nullptr;
    const auto* level = FindFirst<MapGenerator2>();
    return level ? level->endingController.Get() : nullptr;
}

void Self::OnWake() {
    if (!pnjGenerator) pnjGenerator = GetInChildren<GeneratePNJ>();
    // The companion may exist before this object wakes or appear later; this call covers both
    // cases.
    if (pnjGenerator) pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &Self::AssignAndInitPNJ});
    SetActive(particlesParent, false);
}

void Self::OnStart() {
    // Saved now because GlideCamera later moves screenPosTransform away from this point.
    if (screenPosTransform) m_camFinalPos = screenPosTransform->Position2D();
}

void Self::OnTriggerEnter(Collider& other) {
    if (!DataStonelay::PlayerIsCollider(other)) return;
    GaManagerStonelay::EndRoadLevel(LogEventCallback::Finished, true);
    GaManagerStonelay::EndRoadMode(LogEventCallback::Finished, true);
    onEnteredEndingZone.Play();
    isInEnding = true;
    TakeTheWheel();
    GlideCamera();
    SetActive(particlesParent, true);
}

// Setting m_carScript is what lets OnUpdate begin the approach. A truck that is already parked
// loses its controls but is not set driving again.
void Self::TakeTheWheel() {
    m_carScript = DataStonelay::GetCar();
    m_carScript->allowLifting = false;
    if (auto* input = m_carScript->GetInChildren<MoveCarInput>()) {
        input->allowCarMovement = false;
        input->isInEnding = true;
    }
    if (m_isPositioned) return;

    const float drive = m_carScript->moveDir;
    // Distance and drive are recorded as the truck came in, before the next line may replace a
    // crawl. A drive of 0.6 is kept, while 0.1 or -0.5 becomes 1.0.
    m_approach = {DistanceToSpot(), std::abs(drive)};
    m_carScript->SetAutomaticDrive(true, drive > kCrawlingDrive ? drive : 1.0f);
}

// Starts the framing point where the camera is, so that the view glides instead of jumping. With
// the camera at (40, 2, -10) and a saved point of (50, 3), the point is put at the camera and
// moves to (50, 3, -10); keeping z leaves the depth unchanged. Without a framing point the camera
// is still told of the ending.
void Self::GlideCamera() {
    FollowCameraSL* camera = FollowCameraSL::OnMainCamera();
    if (!camera) return;
    camera->isInEnding = true;
    if (!screenPosTransform) return;
    const Vec3 cameraPosition = camera->GetTransform().Position();
    screenPosTransform->SetPosition(cameraPosition);
    PW::Tween::Launch(Tweens::Move(screenPosTransform, WithZ(m_camFinalPos, cameraPosition.z), camAnimationTime));
}

// A truck at x 90 with its spot at 100 gives -10. Without a spot the result is 0, which is within
// tolerance, so the truck parks at the next update.
float Self::DistanceToSpot() const {
    return carFinalPos ? m_carScript->GetTransform().Position().x - carFinalPos->Position().x : 0.0f;
}

void Self::OnUpdate() {
    if (m_carScript && !m_isPositioned) Approach();
}

void Self::Approach() {
    m_carScript->brakeTime = 0.0f;
    const float distance = DistanceToSpot();
    if (std::abs(distance) <= kParkingTolerance) return Park();

    m_carScript->SetAutomaticDrive(true, m_approach.DriveAt(distance, targetMoveDir));
}

// Runs once, because m_isPositioned stops OnUpdate from calling Approach again.
void Self::Park() {
    m_carScript->SetAutomaticDrive(false, 0.0f);
    m_isPositioned = true;
    SoundManager::PlayRandomSound(m_carScript->brakeSounds);
    onEnteredEndingZone.Play();
    Start(CelebrateCR());
}

// The jumps run alongside and are not waited for. With the default waitingTime the wink comes 2
// seconds after parking and the scene change at 4.4 seconds, so longer jumps would be cut off by
// the fade.
Routine Self::CelebrateCR() {
    if (pnjCar && carJumpPos) StartJumping();
    co_await Seconds(waitingTime);
    if (m_carScript) m_carScript->PlayPonctualAnimation("wink");
    co_await Seconds(kWinkToMenuSeconds);
    DataStonelay::RestartSaveParams();
    if (auto* scenes = PW::ScenesManager::Instance()) scenes->FadeAndLoadSceneAddressed(Constants::Scenes::Garage);
}

void Self::AssignAndInitPNJ() {
    pnjCar = pnjGenerator->generatedPNJ;
    if (!pnjCar) return;
    if (auto* vehicle = pnjCar->Get<WheelJointCarMovement>()) {
        vehicle->allowLifting = false;
        // Only the rotation is frozen for now, which leaves the companion free to settle until
        // PlacePNJ locks it.
        if (vehicle->carRigidbody2D) vehicle->carRigidbody2D->SetConstraints(Freeze::Rotation);
    }
    if (auto* voice = pnjCar->GetInChildren<PNJSoundController>()) {
        voice->isInEnding = true;
    } else {
        Log::Info({}, "no pnjsoundcontroller in pnj generated");
    }
    After(kCompanionSettleSeconds, &Self::PlacePNJ);
}

// Takes the companion out of the physics, so that from here the jump tweens alone move it. It runs
// a second after the companion was assigned, hence the new check.
void Self::PlacePNJ() {
    if (!pnjCar) return;
    if (auto* bumper = pnjCar->GetInChildren<CarBodyCollision>()) bumper->SetEnabled(false);
    if (auto* vehicle = pnjCar->Get<WheelJointCarMovement>()) vehicle->SetEnabled(false);
    for (Collider* collider : pnjCar->GetAllInChildren<Collider>()) collider->SetEnabled(false);
    for (Body* body : pnjCar->GetAllInChildren<Body>()) {
        body->SetGravityScale(0.0f);
        body->SetConstraints(Freeze::All);
    }

    Transform& companion = pnjCar->GetTransform();
    companion.SetAngle(0.0f);
    if (!pnjPos) return;
    // The parent comes first, because the zero position is meant relative to pnjPos. Without
    // pnjPos the companion stays upright where it settled.
    companion.SetParent(pnjPos);
    companion.SetLocalPosition(Vec3(0.0f));
}

// Needs both pnjCar and carJumpPos, which CelebrateCR checks before the first jump. The height is
// that of carJumpPos plus the extra: with carJumpPos at 4, the last jump aims for 5.
TweenHandle Self::Jump(float extraHeight, int jumps, float delay) const {
    return Tweens::MoveY(pnjCar, carJumpPos->Position().y + extraHeight, carJumpTime)
        .SetEase(Ease::OutExpo)
        .SetPingPong(jumps)
        .SetDelay(delay)
        .OnStart({kNoOwner, &PlayJumpSound});
}

// One jump is held back for OneLastJump, so the default of 2 leaves 1 here. The finishing sound is
// due after 0.5 + 1.6 = 2.1 seconds.
void Self::StartJumping() {
    if (const PNJ_Stonelay* companion = PNJManagerStonelay::CurrentInfo()) {
        SoundManager::PlaySoundWithDelay(companion->onEndingFinishSound, carJumpTime + kCheerDelay);
    }
    PW::Tween::Launch(Jump(0.0f, carNumOfJumps - 1, kFirstJumpDelay), {this, &Self::OneLastJump});
}

// Called when the first series is over, so the first sound belongs to that landing and the second
// to the last jump's.
void Self::OneLastJump() {
    PlayLandingSound();
    PW::Tween::Launch(Jump(kLastJumpExtraHeight, 1, kLastJumpDelay), {kNoOwner, &PlayLandingSound});
}

}  // namespace SL
