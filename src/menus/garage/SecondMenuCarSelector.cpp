/*
 * Turns touches in the second menu into two choices in a row, first a vehicle's sign and then a
 * television, and records both for the trip. Whether m_panelSelected is set decides which choice a
 * touch makes, and m_isSettled closes the menu once a television, the city or the default truck
 * has been taken. After both choices, touches count as taps that can skip the wait and load the
 * road. OnUpdate watches those taps and runs the lightning trail.
 */
#include "menus/garage/SecondMenuCarSelector.h"

#include <ranges>

#include "assets/analytics/GaManagerStonelay.h"
#include "effects/motion/FollowBezierCurveBasic.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/data/DataManager.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/RoadScenes.h"
#include "framework/scenes/ScenesManager.h"
#include "sound/SoundManager.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "ui/screen/ScaleAndPlaceInScreenSpace.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;
using namespace SL::Interfaces;
using namespace SL::Managers;

ENGINE_TYPE(SL::SecondMenuCarSelector);

namespace SL {
namespace {

using Self = SecondMenuCarSelector;

constexpr int kIdleFirstFrames = 8;
constexpr int kTapsToSkip = 4;
constexpr float kSkipWindowSeconds = 5.0f;
constexpr float kMaxTouchDistanceToSkip = 5.0f;
constexpr float kCityLiftDelay = 0.75f;

// Gives 0 when there is no button or it has no UiRect.
float AnchoredX(const Button* button) {
    const UiRect* rect = button ? button->Get<UiRect>() : nullptr;
    return rect ? rect->AnchoredPosition().x : 0.0f;
}

/// The last collider at that point that shows a picture of the given kind.
template <class Picture>
const Collider* PicturedColliderAt(Vec2 point) {
    // Walks backwards and passes over colliders without the wanted picture, so a plain touch area
    // on top does not hide a sign or a television.
    const std::vector<Collider*> colliders = Physics::OverlapPointAll(point);
    for (const Collider* collider : colliders | std::views::reverse) {
        if (collider->Get<Picture>()) return collider;
    }
    return nullptr;
}

// The test for a null collider matters: null would otherwise match a choice whose own col is
// empty.
template <class Choice, std::size_t kCount>
Choice* OwnerOf(const Collider* collider, const std::array<Choice*, kCount>& choices) {
    const auto owner = std::ranges::find_if(choices, [&](const Choice* choice) { return choice->col == collider; });
    return collider && owner != choices.end() ? *owner : nullptr;
}

// The second value is written only while it is kNone. From a fresh start, choosing 2 and then 3
// leaves current at 3 and firstOfRun at 2.
void Record(int choice, int& current, int& firstOfRun) {
    current = choice;
    if (firstOfRun == DataStonelay::kNone) firstOfRun = choice;
}

}  // namespace

void Self::Describe(Schema<Self>& schema) {
    schema.Field("onPanelTouchedSound", &Self::onPanelTouchedSound)
        .Field("onPanelsMovingSound", &Self::onPanelsMovingSound)
        .Field("onGrumoLiftingSound", &Self::onGrumoLiftingSound)
        .Field("onGrumoTransformedSound", &Self::onGrumoTransformedSound)
        .Field("onGrumoTouchesGroundSound", &Self::onGrumoTouchesGroundSound)
        .Field("onPlatformAscendsSound", &Self::onPlatformAscendsSound)
        .Field("p_foreuse", &Self::p_foreuse)
        .Field("p_bulldozer", &Self::p_bulldozer)
        .Field("p_pelleteuse", &Self::p_pelleteuse)
        .Field("p_grue", &Self::p_grue)
        .Field("panelsPositioningTime", &Self::panelsPositioningTime)
        .Field("panelsWaitingTime", &Self::panelsWaitingTime)
        .Field("panelsComebackPositioningTime", &Self::panelsComebackPositioningTime)
        .Field("panelsComebackWaitingTime", &Self::panelsComebackWaitingTime)
        .Field("particlesWhenPanelSelected", &Self::particlesWhenPanelSelected)
        .Field("televisionLeft", &Self::televisionLeft)
        .Field("televisionMiddle", &Self::televisionMiddle)
        .Field("televisionRight", &Self::televisionRight)
        .Field("televisionsPositioningTime", &Self::televisionsPositioningTime)
        .Field("televisionsWaitingTime", &Self::televisionsWaitingTime)
        .Field("televisionsComebackPositioningTime", &Self::televisionsComebackPositioningTime)
        .Field("televisionsComebackWaitingTime", &Self::televisionsComebackWaitingTime)
        .Field("grumo", &Self::grumo)
        .Field("defaultVehicle", &Self::defaultVehicle)
        .Field("platformParent", &Self::platformParent)
        .Field("platformNotInteractable", &Self::platformNotInteractable)
        .Field("centerPosition", &Self::centerPosition)
        .Field("grumoColorMasker", &Self::grumoColorMasker)
        .Field("colorMaskerTargetScale", &Self::colorMaskerTargetScale)
        .Field("colorMaskerTime", &Self::colorMaskerTime)
        .Field("grumoTransformationParticles", &Self::grumoTransformationParticles)
        .Field("lightningFollowCurve", &Self::lightningFollowCurve)
        .Field("curveSpeed", &Self::curveSpeed)
        .Field("cityButton", &Self::cityButton)
        .Field("goBackButton", &Self::goBackButton)
        .Field("mainMenuButton", &Self::mainMenuButton)
        .Action("GoBackToPanelChoice", &Self::GoBackToPanelChoice)
        .Action("GoToMinigamesCity", &Self::GoToMinigamesCity)
        .Action("LoadDefaultGrumo", &Self::LoadDefaultGrumo)
        .Action("LiftGrumo", &Self::LiftGrumo);
}

// Resting positions are read before the signs and televisions are set up. The colour masker starts
// at scale zero, so nothing of it shows yet.
void Self::OnStart() {
    m_topButtonsXPosition = AnchoredX(mainMenuButton);
    m_startingXCityButton = AnchoredX(cityButton);
    if (grumo) m_grumoStartPosition = grumo->GetTransform().Position();
    if (grumoColorMasker) grumoColorMasker->SetLocalScale(Vec3(0.0f));
    if (DataStonelay* choices = DataStonelay::Instance()) {
        choices->pnjIndex = DataStonelay::kNone;
        choices->ResetCamAndPlayerPos();
    }
    for (PanelSelector* sign : Panels()) sign->Init();
    for (TelevisionSelector* television : Televisions()) SetTelevisionStart(*television);
}

// A television with a placer is withdrawn only once it has been placed, and the placer is then
// switched off so that it no longer competes for the position. Without a placer it is withdrawn at
// once. Both callbacks hold the television by reference, so it must live as long as they can be
// called.
void Self::SetTelevisionStart(TelevisionSelector& television) {
    if (!television.television) return;
    auto* placer = television.television->Get<ScaleAndPlaceInScreenSpace>();
    if (!placer) return television.Withdraw();
    const auto onPlaced = [placer, &television] {
        placer->SetEnabled(false);
        television.Withdraw();
    };
    placer->OnPositionUpdateComplete = {this, onPlaced};
    // The placer is switched off by then, but has heard of the change first.
    Screen::OnRefit().Add(this, [placer, &television] {
        // Only x is taken over, so the y given here has no effect on the shift. If the point can't
        // be worked out, the television stays where it is.
        if (const auto point = ScreenShape::PointAt({placer->GetXPosition(), 0.0f})) television.ShiftTo(point->x);
        // A scale with a zero x or y is ignored, since it would flatten the television to nothing.
        if (const Vec3 scale = placer->GetScale(); scale.x != 0.0f && scale.y != 0.0f) television.Resize(scale);
    });
}

// The first 8 updates only count; taps and lightning are handled from the ninth on.
void Self::OnUpdate() {
    if (m_numUpdates < kIdleFirstFrames) {
        ++m_numUpdates;
        return;
    }
    if (m_numberOfTouches > 0) WatchSkipTaps();
    if (m_renderTrail) RunLightning();
}

// The timer advances only while at least one tap is counted. The window is tested before the
// count, so a fourth tap that comes after 5 seconds is dropped with the others instead of loading
// the road.
void Self::WatchSkipTaps() {
    m_skipSceneTimer += Time::Delta();
    if (m_skipSceneTimer > kSkipWindowSeconds) {
        m_skipSceneTimer = 0.0f;
        m_numberOfTouches = 0;
    } else if (m_numberOfTouches >= kTapsToSkip && !m_isLoadingScene) {
        LoadRoad();
    }
}

void Self::LoadRoad() {
    // The exchange reads and sets the flag in one step: the first call finds false and loads, and
    // later calls find true and only log.
    if (std::exchange(m_isLoadingScene, true)) return Log::Info({}, "NOT loading scene : already loading...");
    Tools::Scenes::LoadRoadScene();
}

// Counts only once a sign and a television are chosen, and only for the touch with ID 0.
void Self::OnTouchBegan() {
    const TouchInfoPtr touch = BVTouchInfo::GetCurrentInfo(this);
    if (!m_panelSelected || !m_televisionSelected || !touch || touch->touchID != 0) return;
    if (!BlockingCanvasStonelayManager::ColliderIsAllowed()) {
        Log::Error("Collider blocked!");
        return touch->ForceTouchEnd(false);
    }
    const Vec2 point = touch->touchPos;
    // Each tap is compared with the one before, not with the first. A tap 5 or more away sets the
    // count to 0 but becomes the new reference, so the next four close taps bring the count to 4.
    // Once loading has begun the count stays at 0.
    const bool counts = !m_isLoadingScene && glm::distance(point, m_lastTouchPos) < kMaxTouchDistanceToSkip;
    m_numberOfTouches = counts ? m_numberOfTouches + 1 : 0;
    m_lastTouchPos = point;
}

// m_isSettled keeps a second television from being chosen while the first one's departure is
// running.
void Self::OnTouchEnded() {
    const TouchInfoPtr touch = BVTouchInfo::GetCurrentInfo(this);
    if (!touch || !isInteractable || m_isSettled || !BlockingCanvasStonelayManager::ColliderIsAllowed()) return;
    if (m_panelSelected) {
        ChooseTelevisionAt(touch->touchPos);
    } else {
        ChoosePanelAt(touch->touchPos);
    }
}

void Self::ChoosePanelAt(Vec2 point) {
    // A miss stores null, so the next touch tries the signs again.
    m_panelSelected = OwnerOf(PicturedColliderAt<SpriteRenderer>(point), Panels());
    if (!m_panelSelected) return;
    if (DataStonelay* choices = DataStonelay::Instance()) {
        Record(m_panelSelected->carID, choices->carID, choices->lastCarID);
    }
    PW::SoundManager::PlaySound(onPanelTouchedSound);
    // Kept so that SettleOnCity can stop the signs if the player leaves for the city in the
    // meantime.
    m_choiceRoutine = Start(MovePanelsDown(m_panelSelected, panelsWaitingTime));
}

void Self::ChooseTelevisionAt(Vec2 point) {
    const Collider* touched = PicturedColliderAt<PictureRenderer>(point);
    if (!touched) return Log::Info({}, "No collider touched");
    m_televisionSelected = OwnerOf(touched, Televisions());
    if (!m_televisionSelected) return;

    // Set as soon as the choice is certain, which shuts out further touches and both city routes.
    m_isSettled = true;
    Keep(m_televisionSelected->Press());
    PW::SoundManager::PlaySound(onPanelTouchedSound);
    if (auto* data = PW::DataManager::Instance()) data->RestartRandomSeed(/*useSeed=*/false, 0);
    if (DataStonelay* choices = DataStonelay::Instance()) {
        // The name combines the television with the carID that ChoosePanelAt recorded. It has to
        // be ready before StartRoadLevel reports it below.
        modeVehicleEventName = m_televisionSelected->AnalyticsName(choices->carID);
        Record(m_televisionSelected->mapID, choices->mapID, choices->lastMapID);
    }
    GaManagerStonelay::StartRoadLevel(modeVehicleEventName, LogEventCallback::Finished);
    GaManagerStonelay::StartRoadMode(/*isCity=*/false, LogEventCallback::Finished);
    GaManagerStonelay::SetCurrentScreen("road", ScreenTypeStonelay::Game);
    Start(LeaveForTripCR());
}

// Shared by both ways to leave without a trip. Clearing mapID is also what makes
// EndGameAnimationController::OfCurrentTrip return null. The values of the run, lastCarID and
// lastMapID, are left alone.
void Self::SettleOnCity() {
    m_isSettled = true;
    isInteractable = false;
    m_choiceRoutine.Stop();
    if (DataStonelay* choices = DataStonelay::Instance()) choices->carID = choices->mapID = DataStonelay::kNone;
}

// Settling comes before the reports and the hiding, so a second press finds the menu closed. The
// platform waits 0.75 seconds after HideAll.
void Self::GoToMinigamesCity() {
    if (m_isSettled) return;
    SettleOnCity();
    MobileAnalytics::currentAnalyticsScreen() = "city";
    GaManagerStonelay::StartRoadMode(/*isCity=*/true, LogEventCallback::Finished);
    GaManagerStonelay::SetCurrentScreen("city", ScreenTypeStonelay::Game);
    HideAll();
    After(kCityLiftDelay, &Self::LiftPlatformUp);
}

// The button is disabled only after the checks, so a press refused during a fade leaves it usable.
// Unlike GoToMinigamesCity, this reports nothing and lifts the platform at once.
void Self::LoadDefaultGrumo(Button* button) {
    const auto* scenes = PW::ScenesManager::Instance();
    if (m_isSettled || !scenes || scenes->IsFading()) return;
    if (button) button->SetInteractable(false);
    SettleOnCity();
    LiftPlatformUp();
}

// Stores the handle for CancelTweens and returns it, so a caller can go on using the tween.
TweenHandle Self::Keep(TweenHandle tween) {
    return m_tweensToCancel.emplace_back(tween.AsDescriptor());
}

void Self::CancelTweens() {
    // The list is emptied before the first Kill, so a tween kept while this loop runs lands in the
    // new list and does not disturb the loop.
    for (const TweenHandle& tween : std::exchange(m_tweensToCancel, {})) tween.Kill();
}

}  // namespace SL
