/*
 * Moves and sizes the main camera once per physics step, in one of four ways: held at a stored
 * position, framing the ending, framing a running work site, or following the truck. These ways
 * share their damping velocities, so a change from one to another starts from the motion under
 * way. Until OnCarInitialized has bound a truck and fitted the sizes to the screen, only the
 * stored position is applied. LoadLevel writes the places of truck and camera to DataStonelay, and
 * the camera's is taken up again in OnStart and HoldStoredPosition.
 */
#include "truck/camera/FollowCameraSL.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/constants/Cam.h"
#include "framework/data/DataStonelay.h"
#include "framework/debug/DebugManager.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/scenes/RoadScenes.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/ending/EndGameAnimationController.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;
using SL::Managers::DataStonelay;
namespace ScreenInfo = PW::Functions::ScreenInfo;

ENGINE_TYPE(SL::FollowCameraSL);

namespace SL {
namespace {

/// Sizes are authored for this screen, and others show the same width.
constexpr float kReferenceAspect = 1.3333f;
constexpr float kCameraZ = -10.0f;
/// Long enough for the truck to be loaded and placed.
constexpr int kStepsOnStoredPosition = 26;
constexpr int kVehicleCount = 4;

// Shares of the full look-ahead: with moveDir 1 and an amplitude of 0.75, digging aims for 0.6 and
// a slowed truck for 0.225.
constexpr float kDiggingLookAhead = 0.8f;
constexpr float kSlowedLookAhead = 0.3f;
constexpr float kShortLookAheadTime = 0.5f;
constexpr float kLiftedFollowFactor = 3.0f;

constexpr float kGroundRayLength = 100.0f;
// Upper limits only, measured from the ground found below the truck; the follow point may lie
// lower.
constexpr float kHighestAboveGround = 15.0f;
constexpr float kHighestWhileDigging = 30.0f;

constexpr float kFramingZoomTime = 0.65f;
constexpr float kFramingMoveTime = 0.5f;

/// A zone's size is authored for 16:9. A narrower screen shows as much width, and more sky and ground, so that what
/// lies ahead in the zone stays in view; a zone whose work stands in a narrow place keeps its height, and so fills
/// the screen as a work site does.
float ZoneSize(float authored, bool keepsWidth) {
    if (!keepsWidth) return authored;
    // With a 16:9 reference, an authored 20 becomes about 26.7 on a 4:3 screen. On a screen wider
    // than the reference the factor stays at 1.
    return authored * std::max(1.0f, ScreenInfo::kBigRatioReferenceSize / ScreenInfo::GetAspectRatio());
}

bool IsMinigameMap() {
    return DataStonelay::Instance() && DataStonelay::Instance()->isMinigameMap;
}

}  // namespace

// Leaves out zoom, calculatedAmplitude, carScript and mainCam, which the code fills in itself at
// run time.
void FollowCameraSL::Describe(Schema<FollowCameraSL>& schema) {
    schema.Field("target", &FollowCameraSL::target)
        .Field("liquidCam", &FollowCameraSL::liquidCam)
        .Field("camMinPos", &FollowCameraSL::camMinPos)
        .Field("CameraRaycastGroundLayer", &FollowCameraSL::CameraRaycastGroundLayer)
        .Field("followTime", &FollowCameraSL::followTime)
        .Field("inputFollowTime", &FollowCameraSL::inputFollowTime)
        .Field("fixedScreenOffset", &FollowCameraSL::fixedScreenOffset)
        .Field("carScreenPosAmplitude", &FollowCameraSL::carScreenPosAmplitude)
        .Field("zoomTime", &FollowCameraSL::zoomTime)
        .Field("zoomAmplitude", &FollowCameraSL::zoomAmplitude)
        .Field("useCustomCamAmplitude", &FollowCameraSL::useCustomCamAmplitude)
        .Field("customCamSize", &FollowCameraSL::customCamSize)
        .Field("customCamKeepsWidth", &FollowCameraSL::customCamKeepsWidth)
        .Field("mainMenuStartZoomBigRatio", &FollowCameraSL::mainMenuStartZoomBigRatio)
        .Field("mainMenuStartZoomSmallRatio", &FollowCameraSL::mainMenuStartZoomSmallRatio)
        .Field("minigamesCitySumSize", &FollowCameraSL::minigamesCitySumSize)
        .Action("RestartLevel", &FollowCameraSL::RestartLevel)
        .Action("ChangeCar", &FollowCameraSL::ChangeCar)
        .Action("ToolMode", &FollowCameraSL::ToolMode)
        .Action("SetGroundCams", &FollowCameraSL::SetGroundCams);
}

FollowCameraSL* FollowCameraSL::OnMainCamera() {
    const Camera* camera = PW::Constants::Cam::Main();
    return camera ? camera->Get<FollowCameraSL>() : nullptr;
}

void FollowCameraSL::OnWake() {
    mainCam = Get<Camera>();
    // Taken before anything here changes the size: each later fit starts from this authored value.
    m_startZoom = mainCam->size;
    Screen::OnResized().Add(this, &FollowCameraSL::OnScreenResized);
}

void FollowCameraSL::OnStart() {
    if (const DataStonelay* choices = DataStonelay::Instance()) {
        if (choices->isMinigameMap) {
            // Without this marker Follow has no left limit.
            DestroyObject(camMinPos);
        } else if (!camMinPos) {
            camMinPos = FindObject("CamMinPos");
        }
        // Zero means that nothing is stored.
        if (choices->cameraPos != Vec3(0.0f)) {
            GetTransform().SetPosition(choices->cameraPos);
            m_stepsLeftOnStoredPosition = kStepsOnStoredPosition;
        }
    }
    // Skipped when a truck was bound before the start, since a second binding would fit the sizes
    // twice.
    if (target && !carScript) OnCarInitialized(target);
}

void FollowCameraSL::OnCarInitialized(Transform* trg) {
    target = trg;
    carScript = trg ? trg->Get<WheelJointCarMovement>() : nullptr;
    if (!carScript) return Log::Error("The follow camera was given no vehicle to follow");
    carScript->isPlayer = true;
    m_hasMenuZoom = false;

    // Half the height times the aspect gives half the width, so this factor keeps the width: at
    // 16:9 it is 0.75, and a start size of 10 becomes 7.5.
    m_fit = kReferenceAspect / ScreenInfo::GetAspectRatio();
    zoom = m_startZoom * m_fit;
    // Scaled in place, with no copy of the authored value: 3.5 becomes 2.625 at 16:9, and a second
    // call would shrink it again.
    zoomAmplitude *= m_fit;
    minigamesCitySumSize *= m_fit;
    mainCam->size = zoom;
}

// Call it after OnCarInitialized, which clears the flag and overwrites zoom. The camera's size is
// not set here but glides to the new zoom while following.
void FollowCameraSL::SetCameraMenu() {
    m_hasMenuZoom = true;
    zoom = MenuZoom(ScreenInfo::GetAspectRatio());
}

float FollowCameraSL::MenuZoom(float aspect) const {
    return aspect > ScreenInfo::kRatioChangeSizeValue ? mainMenuStartZoomBigRatio : mainMenuStartZoomSmallRatio;
}

void FollowCameraSL::OnScreenResized() {
    // The screen's own shape: between two scenes there may be no main camera to ask.
    const float aspect = Screen::Aspect();
    if (m_hasMenuZoom) zoom = MenuZoom(aspect);
    // Before a truck is bound there is nothing to refit, as OnCarInitialized reads the screen's
    // shape itself.
    if (m_hasMenuZoom || !carScript) return;
    // A window that changes shape under the road must not narrow the view: at the road's start the camera stops
    // at its leftmost place, and a narrower view would leave a truck backed up against the barrier out of sight.
    const float fit = kReferenceAspect / aspect;
    // The new fit over the one already applied. From 16:9 to 4:3 it is 1 / 0.75, which brings an
    // amplitude of 2.625 back to 3.5.
    const float change = fit / std::exchange(m_fit, fit);
    zoom = m_startZoom * fit;
    zoomAmplitude *= change;
    minigamesCitySumSize *= change;
    mainCam->size *= change;
}

void FollowCameraSL::OnPhysicsStep() {
    // The hold is tested first because it must count its steps down even while no truck is bound.
    if (HoldStoredPosition() || !target || !carScript) return;
    if (isInEnding) return FrameEnding();
    const CarEventTrigger* site = carScript->currentEvent;
    site && site->eventEnabled ? Frame(site->screenZoom, site->screenPosTransform) : Follow();
}

bool FollowCameraSL::HoldStoredPosition() {
    DataStonelay* choices = DataStonelay::Instance();
    if (m_stepsLeftOnStoredPosition == 0 || !choices || choices->cameraPos == Vec3(0.0f)) return false;
    GetTransform().SetPosition(choices->cameraPos);
    // Cleared on the last step, so that the next scene does not start from an old position.
    if (--m_stepsLeftOnStoredPosition == 0) choices->cameraPos = Vec3(0.0f);
    return true;
}

void FollowCameraSL::Follow() {
    // The order matters: FollowPoint converts a screen point through the camera's size and the
    // look-ahead, so both must be up to date for this step.
    ZoomWithSpeed();
    LookAhead();
    const float smoothTime = followTime * (carScript->isLifted ? kLiftedFollowFactor : 1.0f);
    Vec2 position = SmoothDamp(GetTransform().Position2D(), FollowPoint(), m_velocity, smoothTime, Time::Delta());
    // Applied after the damping, so that not even an overshoot passes the limit.
    if (camMinPos) position.x = std::max(position.x, camMinPos->GetTransform().Position().x);
    GetTransform().SetPosition(WithZ(position, kCameraZ));
}

void FollowCameraSL::ZoomWithSpeed() {
    const float pace = InverseLerp(0.0f, std::abs(carScript->maxFwdSpeed), std::abs(carScript->dirSpeed));
    // At half the top speed, a zoom of 10 and an amplitude of 2 give 11, before the minigame map's
    // extra.
    const float speedSize = zoom + zoomAmplitude * pace + (IsMinigameMap() ? minigamesCitySumSize : 0.0f);
    // A custom size replaces the whole sum, so neither speed nor the minigame extra changes it.
    const float wanted = useCustomCamAmplitude ? ZoneSize(customCamSize, customCamKeepsWidth) : speedSize;
    mainCam->size = SmoothDamp(mainCam->size, wanted, m_sizeVelocity, zoomTime, Time::Delta());
}

void FollowCameraSL::LookAhead() {
    // Digging takes precedence when the truck is slowed as well. A negative moveDir turns the
    // look-ahead round for reversing.
    const float share = carScript->isDigging ? kDiggingLookAhead : carScript->isSlowed ? kSlowedLookAhead : 1.0f;
    const float smoothTime = share < 1.0f ? kShortLookAheadTime : inputFollowTime;
    const float wanted = carScript->moveDir * carScreenPosAmplitude * share;
    calculatedAmplitude = SmoothDamp(calculatedAmplitude, wanted, m_lookAheadVelocity, smoothTime, Time::Delta());
}

Vec2 FollowCameraSL::FollowPoint() const {
    const Vec2 truck = target->Position2D();
    // Mirrors the world position now shown at the wanted screen point across the truck. This goal
    // shifts as the camera moves, and the two meet when the truck is midway between that point and
    // the centre. With a look-ahead of 0.75 the x to reach is 0.5 - 0.75 = -0.25, so the truck
    // tends to 0.125 of the width, with more road in view ahead.
    Vec2 point = 2.0f * truck - mainCam->ViewportToWorldPoint(Vec2(XoffsetToReach(), fixedScreenOffset.y));
    // Where the ray finds no ground, the height is not limited.
    if (const auto ground = Physics::Raycast(truck, {0.0f, -1.0f}, kGroundRayLength, CameraRaycastGroundLayer)) {
        const float highest = carScript->isDigging ? kHighestWhileDigging : kHighestAboveGround;
        point.y = std::min(point.y, ground->point.y + highest);
    }
    return point;
}

void FollowCameraSL::FrameEnding() {
    // Looked up once and then kept. While there is none, the camera stays as it is.
    if (!endingController) endingController = FindFirst<EndGameAnimationController>();
    if (endingController) Frame(endingController->screenZoom, endingController->screenPosTransform);
}

void FollowCameraSL::Frame(float size, const Transform* spot) {
    // Lets the look-ahead build up from nothing when following resumes. The size is used as given,
    // without m_fit, and without a spot only the size changes.
    calculatedAmplitude = 0.0f;
    mainCam->size = SmoothDamp(mainCam->size, size, m_sizeVelocity, kFramingZoomTime, Time::Delta());
    if (!spot) return;
    Transform& transform = GetTransform();
    transform.SetPosition2D(
        SmoothDamp(transform.Position2D(), spot->Position2D(), m_velocity, kFramingMoveTime, Time::Delta()));
}

void FollowCameraSL::LoadLevel(const std::string& levelName, bool autoCarPos) {
    auto* scenes = PW::ScenesManager::Instance();
    // This path stores no places, whatever autoCarPos says.
    if (!scenes) return ReplaceScene(levelName);
    if (DataStonelay* choices = DataStonelay::Instance(); choices && autoCarPos && target) {
        choices->carPos = target->Position() + Vec3(0.0f, 1.0f, 0.0f);
        choices->cameraPos = GetTransform().Position();
    }
    PW::DebugManager::Log("Reloading RoadScene via BVScenesManager");
    scenes->FadeAndLoadSceneAddressed(levelName);
}

void FollowCameraSL::RestartLevel() {
    auto* scenes = PW::ScenesManager::Instance();
    if (!scenes) return ReplaceScene("Stonelay_Game");
    // Run on the manager, so that the routine does not hang on a component of the road being
    // reloaded.
    scenes->Start(Tools::Scenes::ReloadRoadSceneCR());
}

void FollowCameraSL::ReplaceScene(const std::string& sceneName) {
    // The camera belongs to the scene unloaded here, so nothing after this line may use a member.
    GetObject().GetScene()->Unload();
    Scenes::Load(sceneName);
}

void FollowCameraSL::ChangeCar() {
    // Wraps round: after vehicle 3 comes 0. The road is restarted even if there is no place to
    // keep the choice.
    if (DataStonelay* choices = DataStonelay::Instance()) choices->carID = (choices->carID + 1) % kVehicleCount;
    RestartLevel();
}

void FollowCameraSL::ToolMode() {
    CarEventTrigger* site = carScript ? carScript->currentEvent.Get() : nullptr;
    // Without a truck or a current site the call does nothing.
    if (site) carScript->isUsingTool ? site->ToolInitiateStop() : site->ToolStart();
}

void FollowCameraSL::SetGroundCams(bool mainLiquidCam) {
    SetActive(liquidCam, mainLiquidCam);
}

void FollowCameraSL::SetGroundColor(Color color) {
    if (!liquidCam || !liquidCam->IsActive()) return;
    if (auto* ground = liquidCam->GetInChildren<MeshRenderer>()) ground->OwnMaterial().SetColor("_Color", color);
}

}  // namespace SL
