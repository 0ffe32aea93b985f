/*
 * Runs each round as a state machine that OnUpdate advances one frame at a time. The second
 * settled charge brings the detonator in from the side, a full set of charges sends the trays
 * away, and the press drops the detonator out of view. The end of that drop, not OnUpdate, starts
 * the blasts and enters the exploding state; after a wait the structure is swapped and the round
 * begins again. m_timer serves both the slide-in and the wait after the blast, so it has to be
 * back at zero before each of them. m_fireworksOutside tells whether the trays were last sent out,
 * and keeps them from being sent twice.
 */
#include "minigames/demolition/DestroyerSceneController.h"

#include <algorithm>

#include "assets/analytics/GaManagerStonelay.h"
#include "effects/characters/Wigglers.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/constants/Colors.h"
#include "framework/scenes/RoadScenes.h"
#include "minigames/demolition/DestroyerPlatformRandomSelector.h"
#include "minigames/demolition/DestroyerPlatforms.h"
#include "minigames/demolition/DynamitePooler.h"
#include "minigames/demolition/DynamiteSpawned.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "minigames/shared/Lookup.h"
#include "sound/SoundManager.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;

ENGINE_TYPE(SL::DestroyerSceneController);

namespace SL {
namespace {

// The detonator.
constexpr float kOutsideX = 115.0f;
constexpr float kMiddleX = 50.0f;
constexpr float kBelowY = -25.0f;
constexpr float kCenteringDelay = 0.65f;
constexpr float kCenteringTime = 1.2f;
constexpr float kDropTime = 0.75f;
// Seconds after the first whistle, which sounds at the press. If the trays still have to leave,
// the blasts begin 1 + 0.75 = 1.75 s after the press and all three whistles come first; otherwise
// they begin at 0.75 s and the last whistle falls among them.
constexpr std::array kLaterWhistles{0.5f, 1.25f};

// The trays.
constexpr float kPulseScale = 1.1f;
constexpr float kPulseTime = 1.0f;
// Tray i starts i * 0.2 s late, so the fourth one starts at 0.6 s and arrives at 1.6 s.
constexpr float kTrayStagger = 0.2f;
constexpr float kTrayTime = 1.0f;
constexpr float kTrayAboveY = 135.0f;
constexpr float kTrayDriftX = 20.0f;

}  // namespace

void DestroyerSceneController::Describe(Schema<DestroyerSceneController>& schema) {
    schema.Field("dynamitePooler", &DestroyerSceneController::dynamitePooler)
        .Field("explosionButtonPlacer", &DestroyerSceneController::explosionButtonPlacer)
        .Field("spawnersParent", &DestroyerSceneController::spawnersParent)
        .Field("groundCollider", &DestroyerSceneController::groundCollider)
        .Field("maxNumberOfFireworks", &DestroyerSceneController::maxNumberOfFireworks)
        .Field("dynamitePositioningSpeed", &DestroyerSceneController::dynamitePositioningSpeed)
        .Field("dynamitePositioningCurve", &DestroyerSceneController::dynamitePositioningCurve)
        .Field("timeToWaitAfterExplodedBeforeLoadNewScene",
               &DestroyerSceneController::timeToWaitAfterExplodedBeforeLoadNewScene)
        .Field("dropFireworkOnStructureSounds", &DestroyerSceneController::dropFireworkOnStructureSounds)
        .Field("dropFireworkOutsideStructureSounds", &DestroyerSceneController::dropFireworkOutsideStructureSounds)
        .Field("explodeFireworkSounds", &DestroyerSceneController::explodeFireworkSounds)
        .Field("whistleSounds", &DestroyerSceneController::whistleSounds)
        .Field("platformTouchedGroundSounds", &DestroyerSceneController::platformTouchedGroundSounds)
        .Action("ExploteEverything", &DestroyerSceneController::ExploteEverything)
        .Action("ToogleFireworksSpawners", &DestroyerSceneController::ToogleFireworksSpawners)
        .Action("LoadRoadScene", &DestroyerSceneController::LoadRoadScene);
}

void DestroyerSceneController::OnWake() {
    // Only a flag is set here. The exchange itself waits for OnUpdate, where the state of the
    // round can be checked first.
    Screen::OnRefit().Add(this, [this] { m_isRefitDue = true; });
}

void DestroyerSceneController::OnStart() {
    FindReferences();
    // The rest of the class uses these three without checking them again. A detonator that was
    // found also proves that explosionButtonPlacer is set, since it is looked up on that object.
    // ExploteEverything does nothing while the component is disabled.
    if (!dynamitePooler || !m_platformsGenerator || !m_endgameButton) {
        Log::Error("{} needs a charge list, a structure chooser and a detonator", Name());
        return SetEnabled(false);
    }
    // Keeps the pooler's destroyerPlatforms on the structure that was loaded last, which is the
    // one its blasts unfreeze.
    m_platformsGenerator->OnPlatformLoadComplete = {dynamitePooler.Get(), &DynamitePooler::SetPlatform};
    Managers::GaManagerStonelay::StartMinigameLevel("minigame_fireworks", true);
    // The place set in the scene has to be read before the detonator is moved out. Read
    // afterwards, x would be 115 and the slide would end outside the view.
    m_startingDynamitePosition = {explosionButtonPlacer->GetXPosition(), explosionButtonPlacer->GetYPosition()};
    explosionButtonPlacer->SetXPosition(kOutsideX);
    explosionButtonPlacer->UpdatePosition();
    SetUpTrays();
}

void DestroyerSceneController::FindReferences() {
    m_platformsGenerator = GetInChildren<DestroyerPlatformRandomSelector>();
    if (!dynamitePooler) dynamitePooler = Lookup::Below<DynamitePooler>(*this);
    if (!explosionButtonPlacer) explosionButtonPlacer = Lookup::Below<PlaceObjectInScreenSpace>(*this);
    if (!spawnersParent && m_platformsGenerator) spawnersParent = &m_platformsGenerator->GetTransform();
    if (explosionButtonPlacer) m_endgameButton = explosionButtonPlacer->Get<EndMinigameButton>();
}

void DestroyerSceneController::SetUpTrays() {
    for (const auto& spawner : Lookup::AllBelow<InteractableObjectSpawner>(spawnersParent)) {
        // The home stays empty until TweenFireworks first moves the tray, and is kept from then
        // on.
        m_spawners.push_back({spawner, std::nullopt});
        Transform& tray = spawner->GetTransform();
        // Trays nested deeper are still flown, faded and switched with the others, but they don't
        // pulse.
        if (tray.Parent() != spawnersParent) continue;
        Tweens::Scale(tray, tray.LocalScale() * kPulseScale, kPulseTime)
            .SetEase(Ease::InOutSine)
            .SetPingPong()
            .AsDescriptor();
    }
}

void DestroyerSceneController::OnUpdate() {
    using enum DestroyerState;
    if (m_isRefitDue) RefitStructure();
    const auto& charges = dynamitePooler->dynamiteSpawns;
    switch (destroyerState) {
        case noDynamiteInScene:
            // One charge is not enough: the detonator comes for the second entry, which must still
            // exist and have been let go.
            if (charges.size() >= 2 && charges[1] && charges[1]->dynamitePlaced)
                destroyerState = movingDynamiteExploder;
            break;
        case movingDynamiteExploder:
            SlideDetonatorIn();
            break;
        case placingDynamite:
            // MakeRoomForDetonator sets m_fireworksOutside through MoveTrays, so this runs once in
            // a round although the condition stays true in later frames.
            if (!m_fireworksOutside && std::ssize(charges) >= maxNumberOfFireworks) MakeRoomForDetonator();
            break;
        case exploding:
            // Counts on from the zero that SlideDetonatorIn leaves. With the default 5 s there is
            // room for a full set: the eighth charge goes off 7 * 0.35 = 2.45 s after the first.
            m_timer += Time::Delta();
            if (m_timer > timeToWaitAfterExplodedBeforeLoadNewScene) destroyerState = exploded;
            break;
        case exploded:
            SwapStructure();
            break;
        case waitEnd:
            BeginTurn();
            break;
    }
}

// Here m_timer is the position on the curve, not seconds. At speed 5 it reaches 1 after 0.2 s. The
// curve gives the share of the way that is still to go: with a home at x = 90, a value of 0.5 puts
// the detonator at 102.5. The lerp is unclamped, so a curve that dips below 0 carries it past its
// home and back.
void DestroyerSceneController::SlideDetonatorIn() {
    if (m_timer < 1.0f) {
        m_timer += dynamitePositioningSpeed * Time::Delta();
        const float outside = dynamitePositioningCurve.Evaluate(m_timer);
        return explosionButtonPlacer->SetXPosition(LerpUnclamped(m_startingDynamitePosition.x, kOutsideX, outside));
    }
    // The last curve value need not be 0, so the exact home is set at the end.
    explosionButtonPlacer->SetXPosition(m_startingDynamitePosition.x);
    explosionButtonPlacer->SetYPosition(m_startingDynamitePosition.y);
    m_timer = 0.0f;
    destroyerState = DestroyerState::placingDynamite;
}

void DestroyerSceneController::MakeRoomForDetonator() {
    MoveTrays(/*toOutside=*/true);
    // The trays leave in either case; only a detonator that can be pressed moves to the middle.
    if (!m_endgameButton->IsInteractable()) return;
    m_centering = SlidePlacer(explosionButtonPlacer, Axis::Horizontal, explosionButtonPlacer->GetXPosition(), kMiddleX,
                              kCenteringTime, kCenteringDelay);
}

void DestroyerSceneController::OnFinishPressed(EndMinigameButton& button) {
    // IsDetonatorOff reads this collider. It reports the press at once, while destroyerState
    // changes only when the drop has ended.
    if (auto* collider = button.Get<CircleCollider>()) collider->SetEnabled(false);
    ToogleFireworksSpawners(false);
    ExploteEverything();
}

bool DestroyerSceneController::IsDetonatorOff() const {
    const auto* collider = explosionButtonPlacer ? explosionButtonPlacer->Get<CircleCollider>() : nullptr;
    return collider && !collider->IsEnabled();
}

void DestroyerSceneController::ExploteEverything() {
    if (!IsEnabled()) return;
    // Read before MoveTrays, which sets the flag: the other way round the delay would always be 0
    // and the drop would not wait for the trays.
    const float delay = m_fireworksOutside ? 0.0f : kTrayTime;
    if (!m_fireworksOutside) MoveTrays(/*toOutside=*/true);
    ButtonOutsideAndExplode(kDropTime, delay);
}

void DestroyerSceneController::ButtonOutsideAndExplode(float time, float delay) {
    PW::SoundManager::PlayRandomSound(whistleSounds);
    for (const float wait : kLaterWhistles) PW::SoundManager::PlayRandomSoundWithDelay(whistleSounds, wait);

    // The height before the drop is put back once the detonator is outside at the right, so that
    // the next slide-in starts level with it.
    const float y = explosionButtonPlacer->GetYPosition();
    const auto explode = [this, y] {
        // The centering takes up to 0.65 + 1.2 = 1.85 s. With a press 0.7 s after it was started,
        // the drop ends at 1.45 s, and the centering would pull the detonator back into view if it
        // went on.
        m_centering.Kill();
        explosionButtonPlacer->SetXPosition(kOutsideX);
        explosionButtonPlacer->SetYPosition(y);
        // With no charges listed ExplodeAll does nothing, but the state still moves on and the
        // round ends after the usual wait.
        dynamitePooler->ExplodeAll();
        destroyerState = DestroyerState::exploding;
        m_endgameButton->SetIsInteractable(true);
    };
    SlidePlacer(explosionButtonPlacer, Axis::Vertical, y, kBelowY, time, delay)
        .SetEase(Ease::InSine)
        .OnComplete({this, explode});
}

void DestroyerSceneController::SwapStructure() {
    Managers::GaManagerStonelay::EndMinigameLevel(LogEventCallback::Finished, false);
    m_platformsGenerator->HideCurrentPlatform(
        {m_platformsGenerator.Get(), &DestroyerPlatformRandomSelector::GetNewPlatform});
    UpdatePlatformSoundTimers();
    // This also clears m_fireworksOutside, without which the trays would not leave in the next
    // round.
    MoveTrays(/*toOutside=*/false);
    destroyerState = DestroyerState::waitEnd;
}

void DestroyerSceneController::BeginTurn() {
    // The wait after the blast leaves more than timeToWaitAfterExplodedBeforeLoadNewScene here.
    // SlideDetonatorIn would take any value from 1 up as a finished slide, and the detonator would
    // jump into place.
    m_timer = 0.0f;
    m_endgameButton->SetIsInteractable(true);
    m_endgameButton->DisplayBackButton(true);
    // Null entries would also count towards the two that bring the detonator: with {null, A}, A
    // alone would do it.
    std::erase(dynamitePooler->dynamiteSpawns, nullptr);  // One that settled too late waits for the next blast.
    UpdatePlatformSoundTimers();
    destroyerState = DestroyerState::noDynamiteInScene;
}

bool DestroyerSceneController::IsStructureStarted() const {
    const bool hasCharge = dynamitePooler && std::ranges::any_of(dynamitePooler->dynamiteSpawns,
                                                                 [](const auto& charge) { return charge != nullptr; });
    // The state counts even without charges: if the detonator has come and each charge was then
    // thrown off, the structure still counts as started.
    return hasCharge || destroyerState != DestroyerState::noDynamiteInScene || IsDetonatorOff();
}

// Tried in each frame until the structure on show may give way, so that the one put up is made for that shape.
void DestroyerSceneController::RefitStructure() {
    // A started structure drops the request, and ReplaceUnfitPlatform is not even called.
    // Otherwise a true from it ends the request, and a false keeps the flag for another try in the
    // next frame.
    m_isRefitDue = !IsStructureStarted() && !m_platformsGenerator->ReplaceUnfitPlatform();
}

void DestroyerSceneController::UpdatePlatformSoundTimers() {
    if (DestroyerPlatforms* structure = dynamitePooler->destroyerPlatforms) structure->UpdatePlatformSoundTimers();
}

void DestroyerSceneController::ToogleFireworksSpawners(bool isactivated) {
    // Only the colliders are switched here; TweenFireworks sets allowSpawner and isInteractable by
    // itself.
    for (const Tray& tray : m_spawners) {
        if (auto* collider = tray.spawner ? tray.spawner->Get<BoxCollider>() : nullptr)
            collider->SetEnabled(isactivated);
    }
}

void DestroyerSceneController::MoveTrays(bool toOutside) {
    m_fireworksOutside = toOutside;
    TweenFireworks(toOutside, kTrayStagger, kTrayAboveY, kTrayDriftX);
}

void DestroyerSceneController::TweenFireworks(bool toOutside, float delaySumTime, float finalAbsoluteYPos,
                                              float finalXSumPos, Callback<> callback) {
    if (auto* wiggler = spawnersParent ? spawnersParent->Get<PingPongRotationInRandomTime>() : nullptr) {
        wiggler->animate = !toOutside;
    }
    TweenHandle last;
    for (int i = 0; i < std::ssize(m_spawners); ++i) {
        auto& [spawner, home] = m_spawners[i];
        if (!spawner) continue;
        spawner->allowSpawner = spawner->isInteractable = !toOutside;
        auto* placer = spawner->Get<PlaceObjectInScreenSpace>();
        if (!placer) continue;

        // Read once, at the first flight. Later the tray may be above the view or on its way, and
        // reading again would make that its home.
        if (!home) home = Vec2(placer->GetXPosition(), placer->GetYPosition());
        placer->SetEnabled(true);
        const float delay = static_cast<float>(i) * delaySumTime;
        // All flights last equally long and the delays grow with i, so the handle kept is that of
        // the tray that arrives last. A tray at (12, 70) flies to (32, 135). Skipped entries still
        // use up their delay.
        last = toOutside ? FlyAway(*placer, *home, {home->x + finalXSumPos, finalAbsoluteYPos}, delay)
                         : FadeInAt(*placer, *home, delay);
    }
    // With nothing to wait for, the callback runs at once instead of being lost.
    if (!last) return callback();
    last.OnComplete(std::move(callback));
}

// Along a curve that drifts right before it rises: a straight way up would take the top tray through the corner of
// the back button.
TweenHandle DestroyerSceneController::FlyAway(PlaceObjectInScreenSpace& tray, Vec2 from, Vec2 to, float delay) {
    // Both tweens run for the same time and differ in their easing. Halfway, the tray has made
    // about 71% of its drift but only 29% of its rise: from (12, 70) it is near (26, 89). They end
    // together, so either handle could stand for the flight.
    TweenObjectPosition(&tray, /*verticalMovement=*/false, from.x, to.x, kTrayTime, delay).SetEase(Ease::OutSine);
    return TweenObjectPosition(&tray, /*verticalMovement=*/true, from.y, to.y, kTrayTime, delay).SetEase(Ease::InSine);
}

TweenHandle DestroyerSceneController::FadeInAt(PlaceObjectInScreenSpace& tray, Vec2 home, float delay) {
    tray.SetXPosition(home.x);
    tray.SetYPosition(home.y);
    auto* sprite = tray.Get<SpriteRenderer>();
    if (!sprite) return {};
    // Done now and not by the tween, which starts only after the delay: the tray already stands at
    // home and would show there until its fade began. Without a sprite it is simply back at once,
    // with no tween to wait for.
    sprite->SetColor(PW::Constants::Colors::Invisible);
    return Tweens::Fade(sprite, 1.0f, kTrayTime).SetEase(Ease::InSine).SetDelay(delay);
}

TweenHandle DestroyerSceneController::TweenObjectPosition(PlaceObjectInScreenSpace* objectToPlace,
                                                          bool verticalMovement, float startingPos, float finalPos,
                                                          float duration, float delay, Callback<> callback) {
    const Axis axis = verticalMovement ? Axis::Vertical : Axis::Horizontal;
    return SlidePlacer(objectToPlace, axis, startingPos, finalPos, duration, delay).OnComplete(std::move(callback));
}

void DestroyerSceneController::LoadRoadScene() {
    Tools::Scenes::LoadRoadScene();
}

}  // namespace SL
