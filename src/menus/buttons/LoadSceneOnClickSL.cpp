/*
 * Turns a press on a collider or a UI button into one scene change. OnTouchBegan stops the truck
 * and pauses the beep; OnTouchEnded asks PressCounts, then either cancels, which gives the drive
 * back, or goes on through AcceptPress and LoadScene. Two flags carry the state: m_firstClick
 * falls at the first press that counts and stays down, and m_isHoldingTruck marks a press that
 * still owes the truck its drive.
 */
#include "menus/buttons/LoadSceneOnClickSL.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ComponentUtility.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/tween/BeepScale.h"
#include "framework/tween/Tween.h"
#include "menus/buttons/FingerOver.h"
#include "sound/SoundManager.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "truck/vehicle/MoveCarInput.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using namespace SL::Interfaces;
using SL::Managers::BlockingCanvasStonelayManager;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::LoadSceneOnClickSL);

namespace SL {
namespace {

using Self = LoadSceneOnClickSL;

/// The truck comes back this far above where it stood.
constexpr float kReturnDrop = 1.0f;

}  // namespace

void Self::Describe(Schema<Self>& schema) {
    schema.Field("col2D", &Self::col2D)
        .Field("playButtonUI", &Self::playButtonUI)
        .Field("sceneNameToLoad", &Self::sceneNameToLoad)
        .Field("goesToMinigame", &Self::goesToMinigame)
        .Field("useTransformToAssignComebackGrumoPos", &Self::useTransformToAssignComebackGrumoPos)
        .Field("GrumoComebackPos", &Self::GrumoComebackPos)
        .Field("grumoComebackAbsoultePos", &Self::grumoComebackAbsoultePos)
        .Field("resetMaterialColor", &Self::resetMaterialColor)
        .Field("skeletonRenderer", &Self::skeletonRenderer)
        .Field("beepScale", &Self::beepScale)
        .Field("scaleTime", &Self::scaleTime)
        .Field("multiplyTargetScale", &Self::multiplyTargetScale)
        .Field("loadSceneSound", &Self::loadSceneSound)
        .Field("analyticsScreenToLoadName", &Self::analyticsScreenToLoadName)
        .Field("analyticsScreenToLoadType", &Self::analyticsScreenToLoadType)
        .Field("setPopupScreen", &Self::setPopupScreen)
        .Field("popupScreenName", &Self::popupScreenName)
        .Action("OnPlayButtonUIClicked", &Self::OnPlayButtonUIClicked)
        .Action("AllowCarMovement", &Self::AllowCarMovement)
        .Action("AllowCarMovementTrue", &Self::AllowCarMovementTrue);
}

void Self::OnStart() {
    if (!col2D) col2D = PW::Functions::ComponentUtility::GetComponentInAll<Collider>(*this);
    if (col2D) BlockingCanvasStonelayManager::AddColToBlock(col2D);
    isInteractable = true;
    if (resetMaterialColor && skeletonRenderer) skeletonRenderer->Values().SetColor("_Color", kWhite);
    if (!playButtonUI) return;
    // The button sends whole clicks itself, so the collider must not take touches as well.
    if (col2D) col2D->SetEnabled(false);
    playButtonUI->onClick.Add(this, &Self::OnPlayButtonUIClicked);
}

void Self::OnUpdate() {
    // The touch layer drops a press without ending it when it stops listening, as when a panel opens.
    if (m_isHoldingTruck && !BVTouchInfo::GetCurrentInfo(this)) GiveDriveBack();
}

void Self::OnDestroy() {
    if (col2D) BlockingCanvasStonelayManager::RemoveColToBlock(col2D);
    if (const TouchInfoPtr touch = BVTouchInfo::GetCurrentInfo(this)) touch->ForceTouchEnd(false);
    // Does nothing after an accepted press, as the flag is already down, and the truck stays
    // stopped while the scene goes.
    GiveDriveBack();
}

// A click has no separate start and end, so both halves run at once and no hold is left over for
// OnUpdate to find.
void Self::OnPlayButtonUIClicked() {
    OnTouchBegan();
    OnTouchEnded();
}

bool Self::IsBlocked() const {
    const auto* blocker = BlockingCanvasStonelayManager::Instance();
    return blocker && col2D && !blocker->ColliderIsAllowed() && std::ranges::count(blocker->colsToBlock, col2D) > 0;
}

void Self::OnTouchBegan() {
    if (!isInteractable) return;
    const TouchInfoPtr touch = BVTouchInfo::GetCurrentInfo(this);
    if (IsBlocked()) {
        if (touch) touch->ForceTouchEnd(false);
        return;
    }
    if (touch) touch->isUsingTouch = true;
    AllowCarMovement(false);
    // After the press that counted, the scene is on its way out and the truck stays where it is.
    m_isHoldingTruck = m_firstClick;
    if (beepScale) beepScale->theTween.Pause();
}

void Self::OnTouchEnded() {
    if (!isInteractable) return;
    if (!PressCounts()) return CancelPress();
    PW::SoundManager::PlaySound(loadSceneSound);
    // Only the first press that counts gets past this; a later one has played its sound and ends
    // here.
    if (!std::exchange(m_firstClick, false)) return;
    // Lowered before the scene starts to change, or OnUpdate would find the touch gone and let the
    // truck drive off.
    m_isHoldingTruck = false;
    AcceptPress();
}

bool Self::PressCounts() const {
    const auto* scenes = PW::ScenesManager::Instance();
    // LoadScene uses the scenes manager without a check and relies on this one. With a button the
    // finger test is skipped, since the collider is disabled.
    return !IsBlocked() && scenes && !scenes->IsFading() && (playButtonUI || IsFingerOver(*this, col2D));
}

void Self::CancelPress() {
    // An accepted press has cancelled the tween for good, so it is resumed only before that.
    if (m_firstClick && beepScale) beepScale->theTween.Play();
    GiveDriveBack();
}

void Self::GiveDriveBack() {
    if (std::exchange(m_isHoldingTruck, false)) AllowCarMovement(true);
}

void Self::AcceptPress() {
    if (beepScale) {
        // The running beep goes first, or two tweens would set the same scale.
        beepScale->CancelTween();
        PW::Tween::LaunchScale(beepScale->GetObject(), multiplyTargetScale, scaleTime)
            .SetEase(Ease::InOutSine)
            .SetPingPong(1);
    }
    Managers::GaManagerStonelay::SetCurrentScreen(analyticsScreenToLoadName, analyticsScreenToLoadType);
    if (setPopupScreen) MobileAnalytics::currentAnalyticsScreen() = popupScreenName;
    if (DataStonelay* choices = DataStonelay::Instance()) {
        choices->disguiseIDtmp = choices->disguiseID;
        if (goesToMinigame) choices->firstEnteredMinigame = true;
    }
    PW::SoundManager::PlaySound(loadSceneSound);
    LoadScene();
}

void Self::LoadScene() {
    const std::string scene = Constants::Scenes::GetSceneString(sceneNameToLoad);
    auto* camera = FindFirst<FollowCameraSL>();
    // Without a camera that has a truck there is no place to note, so the scenes manager loads the
    // scene itself.
    if (!camera || !camera->carScript) return PW::ScenesManager::Instance()->FadeAndLoadSceneAddressed(scene);
    const bool hasReturnPosition = StoreReturnPosition(*camera);
    camera->LoadLevel(scene, /*autoCarPos=*/!hasReturnPosition);
}

// Needs camera.carScript, which LoadScene has checked. LoadScene passes the opposite of the result
// as autoCarPos.
bool Self::StoreReturnPosition(const FollowCameraSL& camera) const {
    DataStonelay* choices = DataStonelay::Instance();
    if (!choices) return false;
    const Vec3 truck = camera.carScript->GetTransform().Position();
    const Vec3 view = camera.GetTransform().Position();

    if (useTransformToAssignComebackGrumoPos && GrumoComebackPos) {
        // Only x comes from the transform. With the truck at (12, 3) and the transform at x 20,
        // the truck's place becomes (20, 4), and the camera's is x 20 at its present height.
        const float x = GrumoComebackPos->Position().x;
        choices->carPos = {x, truck.y + kReturnDrop, truck.z};
        choices->cameraPos = {x, view.y, view.z};
        return true;
    }
    // Zero stands for no place, so the origin itself cannot be chosen. Another value is used as it
    // is, without kReturnDrop: (5, 2) gives both truck and camera (5, 2), each with its own z.
    if (grumoComebackAbsoultePos == Vec2(0.0f)) return false;
    choices->carPos = WithZ(grumoComebackAbsoultePos, truck.z);
    choices->cameraPos = WithZ(grumoComebackAbsoultePos, view.z);
    return true;
}

// GetCar and carMove come first, and the searches run only when these give nothing. With no truck
// or no input found, the call changes nothing.
void Self::AllowCarMovement(bool allowed) {
    const WheelJointCarMovement* truck = DataStonelay::GetCar();
    if (!truck) truck = FindFirst<WheelJointCarMovement>();
    if (!truck) return;
    MoveCarInput* input = truck->carMove ? truck->carMove.Get() : truck->GetInChildren<MoveCarInput>();
    if (input) input->allowCarMovement = allowed;
}

}  // namespace SL
