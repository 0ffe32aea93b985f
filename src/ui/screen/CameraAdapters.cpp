/*
 * Fits cameras to the shape of the screen, each component writing to the Camera on its own object.
 * Two of them pick a size on start and again on a resize, provided they are running and a main
 * camera exists. Another repeats a size and position over its first updates, brings the listed
 * graphics along and then disables itself. The last one follows the main camera's size on each
 * update and scales a child in proportion.
 */
#include "ui/screen/CameraAdapters.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/Math.h"
#include "framework/functions/ScreenInfo.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"
#include "ui/screen/ScaleObjectInScreenSpace.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;
using namespace PW::Functions;

ENGINE_TYPE(SetCameraSizeDependingOnScreenRatio);
ENGINE_TYPE(SetCameraSizeAndPositionDependingOnDevicePhysicalSize);
ENGINE_TYPE(SL::ChangeCameraSizeOnRatioSL);
ENGINE_TYPE(SL::CopyMainCameraSize);

namespace {

using SL::Managers::DataStonelay;
using CameraSizer = SetCameraSizeDependingOnScreenRatio;
using CameraPoser = SetCameraSizeAndPositionDependingOnDevicePhysicalSize;

// How many updates CameraPoser repeats its pose for before it disables itself.
constexpr int kPosedFrames = 4;

// An object without a Camera is left alone, so the callers need no check of their own.
void SetOwnCameraSize(const Component& component, float size) {
    if (auto* camera = component.Get<Camera>()) camera->size = size;
}

/// Whether a component that has sized its camera should size it again for a new shape. The shape is read through the
/// main camera, and between two scenes there may be none: the next scene's own sizes it.
bool ResizesNow(const Component& component) {
    return component.IsRunning() && PW::Constants::Cam::Main();
}

}  // namespace

void CameraSizer::ScreenConfig::Describe(Schema<ScreenConfig>& schema) {
    schema.Field("deviceName", &ScreenConfig::deviceName)
        .Field("screen", &ScreenConfig::screen)
        .Field("orthoSize", &ScreenConfig::orthoSize);
}

void CameraSizer::Describe(Schema<CameraSizer>& schema) {
    schema.Field("ortographicSizeSmallRatio", &CameraSizer::ortographicSizeSmallRatio)
        .Field("ortographicSizeBigRatio", &CameraSizer::ortographicSizeBigRatio)
        .Field("useThirdSizeForIphoneX", &CameraSizer::useThirdSizeForIphoneX)
        .Field("iphoneXRatio", &CameraSizer::iphoneXRatio)
        .Field("lerpBetweenRatios", &CameraSizer::lerpBetweenRatios)
        .Field("specialCases", &CameraSizer::specialCases)
        .Action("SetCameraSize", &CameraSizer::SetCameraSize);
}

// Only subscribes; the first sizing is left to OnStart.
void CameraSizer::OnWake() {
    Screen::OnResized().Add(this, &CameraSizer::OnScreenResized);
}

void CameraSizer::OnScreenResized() {
    if (ResizesNow(*this)) SetCameraSize();
}

// The ratio type has to be stored before the size is worked out, because both BlendedSize and
// ChosenSize read it.
void CameraSizer::SetCameraSize() {
    // The small test comes first and wins. A tall screen counts as Big only if the third size is
    // in use; otherwise it is Medium, like the other screens that are not small.
    currentUsingRatio = ScreenShape::IsBelowSmallRatio()                  ? CurrentRatioType::Small
                        : useThirdSizeForIphoneX && ScreenShape::IsTall() ? CurrentRatioType::Big
                                                                          : CurrentRatioType::Medium;
    SetOwnCameraSize(*this, lerpBetweenRatios ? BlendedSize() : ChosenSize());
}

// With the third size in use, a screen that is not small blends from the big size towards the tall
// one. Other cases blend from the small size towards the big one.
float CameraSizer::BlendedSize() const {
    float size = useThirdSizeForIphoneX && currentUsingRatio != CurrentRatioType::Small
                     ? ScreenInfo::GetLerpedValueDependingOnRatio(ortographicSizeBigRatio, iphoneXRatio)
                     : ScreenInfo::GetLerpedValueDependingOnRatio(ortographicSizeSmallRatio, ortographicSizeBigRatio);
    // The blend can run past its end values. With sizes 10 and 12 and no third size, 13 is cut to
    // 12 and 9 is raised to 10. With the third size in use there is no upper limit here, since the
    // result may rightly exceed the big size.
    if (!useThirdSizeForIphoneX) size = std::min(size, ortographicSizeBigRatio);
    return std::max(size, ortographicSizeSmallRatio);
}

float CameraSizer::ChosenSize() const {
    // Special cases go before the general sizes, and the first match in the list wins, so their
    // order matters when two ratios are close. An entry of 2048 by 1536 has the same ratio, 1.33,
    // as one of 4 by 3.
    for (const ScreenConfig& special : specialCases) {
        const float ratio = special.screen.x / special.screen.y;
        if (Math::AlmostEquals(ratio, ScreenInfo::GetAspectRatio(), /*precision=*/1)) return special.orthoSize;
    }
    if (currentUsingRatio == CurrentRatioType::Small) return ortographicSizeSmallRatio;
    return currentUsingRatio == CurrentRatioType::Medium ? ortographicSizeBigRatio : iphoneXRatio;
}

void CameraPoser::Describe(Schema<CameraPoser>& schema) {
    schema.Field("smartphoneSize", &CameraPoser::smartphoneSize)
        .Field("tabletSize", &CameraPoser::tabletSize)
        .Field("smartphonePosition", &CameraPoser::smartphonePosition)
        .Field("tabletPosition", &CameraPoser::tabletPosition)
        .Field("placers", &CameraPoser::placers)
        .Field("scalers", &CameraPoser::scalers)
        .Action("PlaceAndScaleScreenDependingGraphics", &CameraPoser::PlaceAndScaleScreenDependingGraphics);
}

// Not a plain getter: it also overwrites isSmartphone, as GetCamWorldPosition does, and with a
// different test from the one in OnUpdate.
float CameraPoser::GetCamOrtographicSize() {
    isSmartphone = ScreenInfo::IsInBigRatio();
    return isSmartphone ? smartphoneSize : tabletSize;
}

Vec3 CameraPoser::GetCamWorldPosition() {
    isSmartphone = ScreenInfo::IsInBigRatio();
    return isSmartphone ? smartphonePosition : tabletPosition;
}

// The shape is read afresh on each update, so a change during the first frames is still picked up.
void CameraPoser::OnUpdate() {
    isSmartphone = !ScreenShape::IsBelowSmallRatio();
    SetOwnCameraSize(*this, isSmartphone ? smartphoneSize : tabletSize);
    GetTransform().SetPosition(isSmartphone ? smartphonePosition : tabletPosition);
    // The fourth update disables the component but still runs to its end, so the graphics are
    // placed for the final pose too.
    if (++m_numberOfUpdates >= kPosedFrames) SetEnabled(false);
    PlaceAndScaleScreenDependingGraphics();
}

// Has to follow the posing of the camera, so that the graphics fit the new view and not the
// previous one. Each entry is enabled again first, in case it has been switched off since the last
// call; empty entries are skipped.
void CameraPoser::PlaceAndScaleScreenDependingGraphics() {
    for (PlaceObjectInScreenSpace* placer : placers) {
        if (!placer) continue;
        placer->SetEnabled(true);
        placer->UpdatePosition();
    }
    for (ScaleObjectInScreenSpace* scaler : scalers) {
        if (!scaler) continue;
        scaler->SetEnabled(true);
        scaler->UpdateScale();
    }
}

namespace SL {

void ChangeCameraSizeOnRatioSL::Describe(Schema<ChangeCameraSizeOnRatioSL>& schema) {
    schema.Field("bigRatioSize", &ChangeCameraSizeOnRatioSL::bigRatioSize)
        .Field("smallRatioSize", &ChangeCameraSizeOnRatioSL::smallRatioSize)
        .Field("useBigCarsSpecialSize", &ChangeCameraSizeOnRatioSL::useBigCarsSpecialSize)
        .Field("specialGrueSize", &ChangeCameraSizeOnRatioSL::specialGrueSize);
}

void ChangeCameraSizeOnRatioSL::OnWake() {
    Screen::OnResized().Add(this, &ChangeCameraSizeOnRatioSL::OnScreenResized);
}

void ChangeCameraSizeOnRatioSL::OnScreenResized() {
    if (ResizesNow(*this)) SetCameraSize();
}

// The car matters only on a small-ratio screen. With the defaults, a wider screen gets 7.7 for any
// car, while a small-ratio one gets 9 for the crane or for kNone and 10 for the rest. Without a
// DataStonelay instance the car counts as an ordinary one.
void ChangeCameraSizeOnRatioSL::SetCameraSize() {
    if (!ScreenShape::IsAtMostSmallRatio()) return SetOwnCameraSize(*this, bigRatioSize);
    const auto* choices = DataStonelay::Instance();
    const bool isBigCar = choices && (choices->carID == DataStonelay::kCrane || choices->carID == DataStonelay::kNone);
    SetOwnCameraSize(*this, useBigCarsSpecialSize && isBigCar ? specialGrueSize : smallRatioSize);
}

// Remembers the size and child scale as they were before the first copy; OnUpdate measures its
// zoom against them.
void CopyMainCameraSize::OnStart() {
    m_camera = Get<Camera>();
    if (m_camera) m_startSize = m_camera->size;
    if (const Transform* child = GetTransform().Child(0)) m_childStartScale = child->LocalScale();
}

void CopyMainCameraSize::OnUpdate() {
    const Camera* main = PW::Constants::Cam::Main();
    if (!main || !m_camera) return;
    m_camera->size = main->size;
    // Scales from the remembered value, not the current one, so the factor does not build up from
    // frame to frame. A start size of 10 and a main size of 12 give 1.2 times the start scale. A
    // start size of 0 has no ratio, so the child is left alone.
    if (Transform* child = GetTransform().Child(0); child && m_startSize != 0.0f) {
        child->SetLocalScale(m_childStartScale * (main->size / m_startSize));
    }
}

}  // namespace SL
