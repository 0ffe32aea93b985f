/*
 * Adapts UI objects to the shape of the screen or the kind of device. Most of the choices are made
 * once, on start: a position, a size, a colour, or which of two layouts is active. The rect mover
 * also repeats its choice when the screen is refitted, while the tall-screen override and the
 * canvas camera are applied on enabling. Where the shape may be read outside start, the code first
 * checks for a main camera, through which the shape is read.
 */
#include "ui/screen/CanvasAdapters.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/constants/Cam.h"
#include "framework/functions/ScreenInfo.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;
using namespace PW::Functions;

ENGINE_TYPE(SetCanvasPositionDependingOnAspectRatio);
ENGINE_TYPE(SetRectTransformSizeDependingOnScreenRatio);
ENGINE_TYPE(ReplaceRectTransformForIphoneX);
ENGINE_TYPE(SwitchCanvasesDependingOnScreenRatio);
ENGINE_TYPE(SwitchCanvasesDependingOnDevicePhysicSize);
ENGINE_TYPE(SetImageColorDependingOnDevicePhysicsSize);
ENGINE_TYPE(SetMainCameraAsScreenSpaceCameraCanvas);

namespace {

using RectMover = SetCanvasPositionDependingOnAspectRatio;
using RectSizer = SetRectTransformSizeDependingOnScreenRatio;
using TallRect = ReplaceRectTransformForIphoneX;
using ShapeSwitch = SwitchCanvasesDependingOnScreenRatio;
using DeviceSwitch = SwitchCanvasesDependingOnDevicePhysicSize;
using DeviceColor = SetImageColorDependingOnDevicePhysicsSize;

// Looks on the topmost object of the hierarchy, not the nearest parent, and gives null if there is
// no Canvas there.
Canvas* RootCanvas(const Component& component) {
    return component.GetTransform().Root().Get<Canvas>();
}

// The match is set even when a layout is missing. The layouts are switched only as a pair, so the
// one on screen is never hidden without another to replace it.
void SwitchLayout(Canvas* canvas, float match, SceneObject* shown, SceneObject* hidden) {
    if (canvas) canvas->SetMatch(match);
    if (!shown || !hidden) return;
    shown->SetActive(true);
    hidden->SetActive(false);
}

}  // namespace

void RectMover::Describe(Schema<RectMover>& schema) {
    schema.Field("setPositionAtStart", &RectMover::setPositionAtStart)
        .Field("updateCanvasSize", &RectMover::updateCanvasSize)
        .Field("smallRatioAnchoredPosition", &RectMover::smallRatioAnchoredPosition)
        .Field("bigRatioAnchoredPosition", &RectMover::bigRatioAnchoredPosition)
        .Field("smallRatioSize", &RectMover::smallRatioSize)
        .Field("bigRatioSize", &RectMover::bigRatioSize)
        .Action("SetPosition", &RectMover::SetPosition);
}

void RectMover::OnWake() {
    Screen::OnRefit().Add(this, &RectMover::OnScreenResized);
}

// Tests whether the object is active, not whether the component is enabled: OnStart disables the
// component after the first placing, and a test of that flag would stop it from following later
// refits.
void RectMover::OnScreenResized() {
    // The shape is read through the main camera, and between two scenes there may be none.
    if (setPositionAtStart && GetObject().IsActive() && PW::Constants::Cam::Main()) SetPosition();
}

// Without setPositionAtStart nothing moves here or on a refit, and placing is left to whoever
// calls SetPosition.
void RectMover::OnStart() {
    if (!setPositionAtStart) return;
    SetPosition();
    SetEnabled(false);
}

void RectMover::SetPosition() {
    auto* rect = Get<UiRect>();
    if (!rect) return Log::Error("No rect transform found");
    const bool isSmall = ScreenShape::IsBelowSmallRatio();
    rect->SetAnchoredPosition(isSmall ? smallRatioAnchoredPosition : bigRatioAnchoredPosition);
    // The size is optional; without updateCanvasSize the rect keeps its own and only moves.
    if (updateCanvasSize) rect->SetSize(isSmall ? smallRatioSize : bigRatioSize);
}

// The schema names leave out the m_ of the private members they stand for.
void RectSizer::Describe(Schema<RectSizer>& schema) {
    schema.Field("lerpBetweenValues", &RectSizer::lerpBetweenValues)
        .Field("desactivateAfterStart", &RectSizer::desactivateAfterStart)
        .Field("smallRatioPosition", &RectSizer::m_smallRatioPosition)
        .Field("smallRatioSize", &RectSizer::m_smallRatioSize)
        .Field("bigRatioPosition", &RectSizer::m_bigRatioPosition)
        .Field("bigRatioSize", &RectSizer::m_bigRatioSize)
        .Field("iphoneXRatioPosition", &RectSizer::m_iphoneXRatioPosition)
        .Field("iphoneXRatioSize", &RectSizer::m_iphoneXRatioSize)
        .Action("UpdateSize", &RectSizer::UpdateSize);
}

void RectSizer::OnStart() {
    UpdateSize();
    if (desactivateAfterStart) SetEnabled(false);
}

// Position and size go through the same choice, so the two always belong to the same shape.
void RectSizer::UpdateSize() {
    auto* rect = Get<UiRect>();
    if (!rect) return;
    rect->SetAnchoredPosition(Choose(m_smallRatioPosition, m_bigRatioPosition, m_iphoneXRatioPosition));
    rect->SetSize(Choose(m_smallRatioSize, m_bigRatioSize, m_iphoneXRatioSize));
}

Vec2 RectSizer::Choose(Vec2 small, Vec2 big, Vec2 tall) const {
    if (ScreenShape::IsTall()) return tall;
    if (lerpBetweenValues) return LerpUnclamped(small, big, ScreenInfo::GetLerpedValueDependingOnRatio(0.0f, 1.0f));
    return ScreenShape::IsAtMostSmallRatio() ? small : big;
}

void TallRect::Describe(Schema<TallRect>& schema) {
    schema.Field("setWhenEnablingObject", &TallRect::setWhenEnablingObject)
        .Field("anchoredPos", &TallRect::anchoredPos)
        .Field("sizeDelta", &TallRect::sizeDelta)
        .Field("updateAfterThis", &TallRect::updateAfterThis)
        .Action("SetValuesForIphoneX", &TallRect::SetValuesForIphoneX);
}

// The main camera is tested before the shape, which is read through it; the order of the
// conditions matters.
void TallRect::OnEnable() {
    if (setWhenEnablingObject && PW::Constants::Cam::Main() && ScreenShape::IsTall()) SetValuesForIphoneX();
}

// Does not check the shape itself. OnEnable does so before calling, but the action and
// UpdateOthersCR apply the values on any screen.
void TallRect::SetValuesForIphoneX() {
    if (auto* rect = Get<UiRect>()) {
        rect->SetAnchoredPosition(anchoredPos);
        // A zero in either part means "keep the size": (0, 200) changes neither width nor height.
        if (sizeDelta.x != 0.0f && sizeDelta.y != 0.0f) rect->SetSize(sizeDelta);
    }
    if (!updateAfterThis.empty()) Start(UpdateOthersCR());
}

// Runs one frame later, so the listed rects are set after this one.
Routine TallRect::UpdateOthersCR() {
    co_await NextFrame();
    // Clearing a list below could otherwise empty the one being looped over.
    const std::vector others = updateAfterThis;  // The list may name this component.
    for (TallRect* other : others) {
        if (!other) continue;
        // With its list emptied, the other one starts no routine of its own. Two components that
        // name each other, or one that names itself, would otherwise set each other off again
        // frame after frame. The list stays empty, so a later call on that component updates only
        // itself.
        other->updateAfterThis.clear();
        other->SetValuesForIphoneX();
    }
}

void ShapeSwitch::Describe(Schema<ShapeSwitch>& schema) {
    schema.Field("canvasScaler", &ShapeSwitch::canvasScaler)
        .Field("smallRatioScalerWidthHeight", &ShapeSwitch::smallRatioScalerWidthHeight)
        .Field("bigRatioScalerWidthHeight", &ShapeSwitch::bigRatioScalerWidthHeight)
        .Field("smallRatioCanvas", &ShapeSwitch::smallRatioCanvas)
        .Field("bigRatioCanvas", &ShapeSwitch::bigRatioCanvas);
}

// A canvas wired by content takes precedence; the root's canvas is only the fallback. If neither
// exists, the layouts are still switched.
void ShapeSwitch::OnStart() {
    if (!canvasScaler) canvasScaler = RootCanvas(*this);
    if (ScreenShape::IsAtMostSmallRatio()) {
        SwitchLayout(canvasScaler, smallRatioScalerWidthHeight, smallRatioCanvas, bigRatioCanvas);
    } else {
        SwitchLayout(canvasScaler, bigRatioScalerWidthHeight, bigRatioCanvas, smallRatioCanvas);
    }
}

void DeviceSwitch::Describe(Schema<DeviceSwitch>& schema) {
    schema.Field("tabletScalerWidthHeight", &DeviceSwitch::tabletScalerWidthHeight)
        .Field("smartphoneScalerWidthHeight", &DeviceSwitch::smartphoneScalerWidthHeight)
        .Field("tabletCanvas", &DeviceSwitch::tabletCanvas)
        .Field("smartphoneCanvas", &DeviceSwitch::smartphoneCanvas);
}

// Goes by the kind of device instead of the screen's ratio, and always adjusts the root's canvas,
// as there is no field to name another.
void DeviceSwitch::OnStart() {
    if (ScreenInfo::IsTablet()) {
        SwitchLayout(RootCanvas(*this), tabletScalerWidthHeight, tabletCanvas, smartphoneCanvas);
    } else {
        SwitchLayout(RootCanvas(*this), smartphoneScalerWidthHeight, smartphoneCanvas, tabletCanvas);
    }
}

void DeviceColor::Describe(Schema<DeviceColor>& schema) {
    schema.Field("smallDeviceColor", &DeviceColor::smallDeviceColor)
        .Field("bigDeviceColor", &DeviceColor::bigDeviceColor);
}

void DeviceColor::OnStart() {
    if (auto* image = Get<Image>()) image->SetColor(ScreenInfo::IsTablet() ? smallDeviceColor : bigDeviceColor);
}

// A canvas that already has a camera keeps it. If there is no main camera yet, nothing is set, and
// the next enabling tries again.
void SetMainCameraAsScreenSpaceCameraCanvas::OnEnable() {
    auto* canvas = Get<Canvas>();
    Camera* camera = PW::Constants::Cam::Main();
    if (canvas && camera && !canvas->GetCamera()) canvas->SetCamera(camera);
}
