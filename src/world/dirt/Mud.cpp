/*
 * Takes lumps of mud from the heap into the hole, and offers helpers that recognise mud and fetch
 * the ground colour. MudParticles holds its lumps still until the companion has been generated,
 * then simulates and activates them. Each lump goes from Rolling to Falling at its fall point and
 * then to Landed, where it adds to the hole if it has a controller. OnUpdate drives these changes
 * and destroys lumps that are lost.
 */
#include "world/dirt/Mud.h"

#include "engine/core/Core.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "sound/SoundManager.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/companion/GeneratePNJ.h"
#include "world/dirt/HoleEventController.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::FallingInHoleObject);
ENGINE_TYPE(SL::MudParticles);

namespace SL {
namespace {

constexpr float kFallPointReach = 1.0f;
constexpr float kFallingSpeedShare = 0.3f;
constexpr float kLandingDepth = 3.0f;
constexpr float kShortestRest = 5.0f;
constexpr float kLongestRest = 7.0f;
constexpr float kLostDistance = 125.0f;

// Null until the data manager exists and has its asset, so callers have to test it.
const StonelaySettingsDataAsset* GameData() {
    return DataStonelay::Instance() ? DataStonelay::Instance()->gameData.get() : nullptr;
}

// Names alone are not enough, because a part of the player's truck could carry one of them too.
bool IsTarget(const Collider& collider) {
    const std::string& name = collider.Name();
    return (name == "Remorque" || name == "Body" || name == "Hole") && !DataStonelay::PlayerIsCollider(collider);
}

}  // namespace

bool IsMud(const Collider& collider) {
    const int layer = collider.Layer();
    return layer == Constants::Layers::MudNoCol || layer == Constants::Layers::Mud ||
           layer == Constants::Layers::MudNoColNoBlur;
}

std::optional<Color> GroundColor() {
    return GameData() ? std::optional(GameData()->GroundColor()) : std::nullopt;
}

void FallingInHoleObject::Describe(Schema<FallingInHoleObject>& schema) {
    using Lump = FallingInHoleObject;
    schema.Field("fallPoint", &Lump::fallPoint)
        .Field("holeController", &Lump::holeController)
        .Field("pnjGenerator", &Lump::pnjGenerator)
        .Field("playOnlyOnFirstToolContact", &Lump::playOnlyOnFirstToolContact)
        .Field("onToolContactSounds", &Lump::onToolContactSounds)
        .Field("onTouchingTargetSounds", &Lump::onTouchingTargetSounds);
}

void FallingInHoleObject::OnStart() {
    // IsLost measures the drop from this height.
    m_startY = GetTransform().Position().y;
    m_collider = Get<Collider>();
    // Without a generator of its own, a lump is left for MudParticles to activate.
    if (!pnjGenerator) return;
    pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &FallingInHoleObject::SetActive});
}

void FallingInHoleObject::OnUpdate() {
    if (active && fallPoint) WatchFallPoint();
    if (IsLost()) DestroyParticle();
}

void FallingInHoleObject::WatchFallPoint() {
    const Vec2 offset = GetTransform().Position2D() - fallPoint->Position2D();
    // Falling depends on the horizontal distance alone, landing on the depth alone. With the fall
    // point at (10, 2), a lump starts to fall between x = 9 and 11 and has landed below y = -1.
    if (m_state == State::Rolling && std::abs(offset.x) < kFallPointReach) EnableObjectFall();
    if (m_state == State::Falling && offset.y < -kLandingDepth) DisableObjectFall();
}

bool FallingInHoleObject::IsLost() const {
    // Applies only without a hole: such a lump may have dropped out of the world, more than 125
    // units from its starting height.
    if (!holeController && std::abs(GetTransform().Position().y - m_startY) > kLostDistance) return true;
    return m_state == State::Landed && m_collider && !PW::Functions::ScreenInfo::IsInsideScreen(*m_collider);
}

void FallingInHoleObject::EnableObjectFall() {
    m_state = State::Falling;
    // With its collider off, the lump sinks through whatever it was rolling on. Keeping 0.3 of its
    // velocity, a speed of 10 becomes 3, so it drops near the fall point.
    if (m_collider) m_collider->SetEnabled(false);
    if (auto* body = Get<Body>()) body->SetVelocity(body->Velocity() * kFallingSpeedShare);
}

void FallingInHoleObject::DisableObjectFall() {
    m_state = State::Landed;
    // Stops the watch on the fall point, so a lump adds to the hole once.
    active = false;
    if (m_collider) m_collider->SetEnabled(true);
    if (!holeController) return;
    holeController->AddMud();
    // The random rest of 5 to 7 seconds keeps lumps that landed together from vanishing together.
    // Leaving the screen can end it earlier.
    After(Random::Range(kShortestRest, kLongestRest), &FallingInHoleObject::DestroyParticle);
}

void FallingInHoleObject::DestroyParticle() {
    DestroyObject(this);
}

// A truck that is dropped on the heap would be stranded there, with its wheels in the air.
void FallingInHoleObject::GiveWayIfUnder(Collider& other) {
    const WheelJointCarMovement* truck = DataStonelay::GetCar();
    const Transform& part = other.GetTransform();
    // The tool itself is left out, so it can still push and carry the lump.
    const bool isChassis = truck && part.IsWithin(truck->GetTransform()) && truck->toolTransform != &part;
    // Only a lump below the middle of the part gives way. It ignores that one collider and still
    // meets the ground and other lumps.
    if (m_collider && isChassis && GetTransform().Position().y < other.WorldBounds().Center().y) {
        m_collider->IgnoreCollision(other);
    }
}

void FallingInHoleObject::OnCollisionEnter(const Collision& collision) {
    GiveWayIfUnder(collision.other);
    if (m_isFirstToolTouch && collision.other.Layer() == Constants::Layers::MainCar) {
        PW::SoundManager::PlayRandomSound(onToolContactSounds);
        // Stays true when the sound may repeat, so later tool contacts play it again.
        m_isFirstToolTouch = !playOnlyOnFirstToolContact;
    } else if (IsTarget(collision.other) && std::exchange(m_isFirstTargetTouch, false)) {
        PW::SoundManager::PlayRandomSound(onTouchingTargetSounds);
    }
}

void MudParticles::Describe(Schema<MudParticles>& schema) {
    schema.Field("pnjGenerator", &MudParticles::pnjGenerator)
        .Field("changeCamColor", &MudParticles::changeCamColor)
        .Field("newColor", &MudParticles::newColor);
}

void MudParticles::OnStart() {
    // Has to come before the registration below, which may call InitializeParticles at once;
    // afterwards it would freeze lumps that had just been released.
    SetLumpsSimulated(false);
    if (const Transform* site = GetTransform().Find("../.."); site && !pnjGenerator) {
        pnjGenerator = site->GetInChildren<GeneratePNJ>();
    }
    // The lumps then stay unsimulated, since nothing else here releases them.
    if (!pnjGenerator) return Log::Error("No pnjGenerator, particles are not initialized");
    pnjGenerator->AddOnGeneratedActionOrCallIfAlreadyGenerated({this, &MudParticles::InitializeParticles});
}

void MudParticles::InitializeParticles() {
    // A repeated call must not activate again lumps that have already landed.
    if (std::exchange(m_isInitialized, true)) return;
    if (changeCamColor) ColorCamera();
    SetLumpsSimulated(true);
    for (FallingInHoleObject* lump : GetAllInChildren<FallingInHoleObject>()) lump->SetActive();
}

void MudParticles::SetLumpsSimulated(bool areSimulated) const {
    // Covers direct children only, whereas the activation above searches with GetAllInChildren.
    for (const Transform* lump : GetTransform().Children()) {
        if (auto* body = lump->Get<Body>()) body->SetSimulated(areSimulated);
    }
}

void MudParticles::ColorCamera() const {
    FollowCameraSL* camera = FollowCameraSL::OnMainCamera();
    // The game data's colour wins at Christmas; at other times, or without data, newColor is used.
    if (camera) camera->SetGroundColor(GameData() && GameData()->isChristmas ? GameData()->GroundColor() : newColor);
}

}  // namespace SL
