/*
 * Handles a charge from the tray to the blast. Letting it go has three outcomes: over the
 * structure it sticks, over its own tray it glides to the structure by itself, and elsewhere it
 * tumbles away. Both ways onto the structure end in PlacedOnConstruction, which enters it in the
 * pooler's list; the pooler later calls Explode on each listed charge. The pooler is reached
 * through the controller above it in the scene, and without one a charge can't land.
 */
#include "minigames/demolition/DynamiteSpawned.h"

#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics3D.h"
#include "engine/tween/Tweens.h"
#include "framework/constants/Layers.h"
#include "framework/constants/SortingLayers.h"
#include "minigames/demolition/DestroyerSceneController.h"
#include "minigames/demolition/DynamitePooler.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "minigames/shared/Lookup.h"
#include "sound/SoundManager.h"

using namespace engine;

ENGINE_TYPE(SL::DynamiteSpawned);

namespace SL {
namespace {

constexpr float kGrowTime = 0.3f;
/// The box around a charge in which it finds something to land on.
constexpr Vec2 kReach{2.0f, 2.0f};
/// The half axes of the ellipse in which a charge settles by itself.
constexpr Vec2 kAutoPlacementSpread{6.0f, 4.5f};
constexpr float kTrayPause = 0.8f;

constexpr float kSettleScale = 1.2f;
constexpr float kSettleSwellTime = 0.5f;
constexpr float kSettleShrinkTime = 0.25f;
constexpr float kBlastLift = 3.0f;

TweenHandle TurnAnyWay(Transform& charge, float seconds) {
    return Tweens::RotateZ(charge, Random::Range(-180.0f, 180.0f), seconds).SetEase(Ease::InOutSine);
}

}  // namespace

void DynamiteSpawned::Describe(Schema<DynamiteSpawned>& schema) {
    schema.Inherit<SpawnedProp>()
        .Field("constructionMask", &DynamiteSpawned::constructionMask)
        .Field("particlesExplosion", &DynamiteSpawned::particlesExplosion)
        .Field("radius", &DynamiteSpawned::radius)
        .Field("power", &DynamiteSpawned::power)
        .Field("randomRotation", &DynamiteSpawned::randomRotation)
        .Field("tweenAtStart", &DynamiteSpawned::tweenAtStart)
        .Field("scaleMultiplyValue", &DynamiteSpawned::scaleMultiplyValue)
        .Field("positionedScale", &DynamiteSpawned::positionedScale)
        .Action("Explode", &DynamiteSpawned::Explode);
}

void DynamiteSpawned::OnHandedOut(InteractableObjectSpawner& tray) {
    SpawnedProp::OnHandedOut(tray);
    constructionCol = tray.constructionCol;
}

void DynamiteSpawned::OnStart() {
    destroyerController = Lookup::Above<DestroyerSceneController>(*this);
    Transform& charge = GetTransform();
    if (randomRotation) charge.SetAngle(static_cast<float>(Random::Range(-180, 180)));
    if (tweenAtStart)
        Tweens::Scale(charge, charge.LocalScale() * scaleMultiplyValue, kGrowTime).SetEase(Ease::InOutSine);
}

DynamitePooler* DynamiteSpawned::Pooler() const {
    return destroyerController ? destroyerController->dynamitePooler.Get() : nullptr;
}

void DynamiteSpawned::OnTouchBegan() {
    if (!isInteractable) return;
    objectPlaced = false;
    isUsingTool = true;
    // With a full list the charge still counts as on target while it is held; OnTouchEnded then
    // decides anew.
    if (Pooler() && std::ssize(Pooler()->dynamiteSpawns) < destroyerController->maxNumberOfFireworks)
        placedOnConstruction = false;
}

void DynamiteSpawned::OnTouchFixedUpdate() {
    if (isInteractable) FollowFinger();
}

void DynamiteSpawned::OnTouchEnded() {
    if (!isInteractable || autoPlacement) return;
    Collider* landing = Pooler() ? FindLanding() : nullptr;
    placedOnConstruction = landing != nullptr;
    dynamitePlaced = objectPlaced = true;
    isUsingTool = false;

    if (!landing) return Miss();
    // A charge let go over its tray was tapped or barely dragged, and is brought to the structure
    // instead of being lost.
    IsOwnTray(*landing) ? SlideToStructure(*landing) : PlacedOnConstruction();
}

bool DynamiteSpawned::IsOwnTray(const Collider& collider) const {
    return spawner && &collider.GetObject() == &spawner->GetObject();
}

Collider* DynamiteSpawned::FindLanding() const {
    for (Collider* collider : Physics::OverlapBoxAll(GetTransform().Position2D(), kReach)) {
        if (IsOwnTray(*collider) || collider->Layer() == Constants::Layers::Ramp) return collider;
    }
    return nullptr;
}

void DynamiteSpawned::SlideToStructure(Collider& tray) {
    // Touches are ignored until PlacedOnConstruction gives the charge back at the end of the
    // glide.
    isInteractable = false;
    autoPlacement = true;
    tray.SetEnabled(false);
    Start(EnableCol(&tray, kTrayPause));

    // The random point lies in a circle of radius 1 and is stretched to the ellipse: (0.6, -0.8)
    // becomes 3.6 to the right of the pooler and 3.6 below it.
    const Vec3 spot =
        Pooler()->GetTransform().Position() + WithZ(Random::InsideUnitCircle() * kAutoPlacementSpread, 0.0f);
    Tweens::Move(GetTransform(), spot, kAutoPlacementTime)
        .SetEase(Ease::InOutSine)
        .OnComplete({this, &DynamiteSpawned::PlacedOnConstruction});
    TurnAnyWay(GetTransform(), kAutoPlacementTime);
}

Routine DynamiteSpawned::EnableCol(Ref<Collider> collider2D, float time) {
    co_await Seconds(time);
    // The tray may have gone during the wait.
    if (collider2D) collider2D->SetEnabled(true);
}

void DynamiteSpawned::PlacedOnConstruction() {
    isInteractable = true;
    // True after a glide, which has already turned the charge, so that it isn't turned a second
    // time below.
    const bool hasTurned = std::exchange(autoPlacement, false);
    DynamitePooler* pooler = Pooler();
    // A charge that was picked up and put back is still listed. It keeps its place in the blast
    // order and doesn't swell again.
    if (!pooler || std::ranges::count(pooler->dynamiteSpawns, this, &Ref<DynamiteSpawned>::Get) > 0) return;

    pooler->dynamiteSpawns.emplace_back(this);
    Transform& charge = GetTransform();
    charge.SetParent(pooler->spawnsParent);
    const auto playSound = [this] {
        PW::SoundManager::PlayRandomSound(destroyerController->dropFireworkOnStructureSounds);
    };
    // A charge at scale 1.5 swells to 1.8, sounds, and shrinks to positionedScale, which is 1 by
    // default.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(charge, charge.LocalScale() * kSettleScale, kSettleSwellTime).SetEase(Ease::InSine))
        .AppendCallback({this, playSound})
        .Append(Tweens::Scale(charge, positionedScale, kSettleShrinkTime).SetEase(Ease::OutSine));
    if (!hasTurned) TurnAnyWay(charge, kSettleSwellTime + kSettleShrinkTime);
}

void DynamiteSpawned::Miss() {
    Log::Info("Demolition", "NOT PLACED IN CONSTRUCTION");
    isInteractable = false;
    Tumble(Constants::SortingLayers::Foreground);
    if (!Pooler()) return;
    // A charge may have been listed before it was dragged off; it must not go off with the others.
    std::erase(Pooler()->dynamiteSpawns, this);
    PW::SoundManager::PlayRandomSound(destroyerController->dropFireworkOutsideStructureSounds);
}

void DynamiteSpawned::Explode() {
    if (destroyerController) PW::SoundManager::PlayRandomSound(destroyerController->explodeFireworkSounds);
    const Vec3 center = GetTransform().Position();
    for (const BoxCollider3D* block : Physics3D::OverlapSphere(center, radius, constructionMask)) {
        if (auto* body = block->Get<Body3D>()) body->AddExplosionForce(power, center, radius, kBlastLift);
    }
    // The particles have to be detached before the charge is destroyed, or they would go with
    // their parent.
    ReleaseParticles();
    GetObject().Destroy();
}

void DynamiteSpawned::ReleaseParticles() {
    auto* emitter = particlesExplosion ? particlesExplosion->Get<ParticleEmitter>() : nullptr;
    if (!emitter) return;
    // Keeping the local pose would leave the emitter at its old offset from the origin, so its
    // position is set next.
    emitter->GetTransform().SetParent(nullptr, Keep::LocalPose);
    emitter->GetTransform().SetPosition(GetTransform().Position());
    emitter->Play();
    // The last particle can be born as the emission ends: with 1 s of emission and lifetimes up to
    // 2 s, the object stays for 3 s.
    particlesExplosion->DestroyAfter(emitter->duration + emitter->MaxLifetime());
}

}  // namespace SL
