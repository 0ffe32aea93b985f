/*
 * Fits objects to the screen by setting a transform's scale or position, or a box collider's size,
 * from values picked by aspect ratio or by device type. The components do not call one another and
 * differ mainly in when they act: on enabling, at the start, in the first update after enabling,
 * or after a refit. ScaleObjectDependingOnRatio keeps its work pending until there is a main
 * camera, and SetScaleAccordingToScreenRatio waits in a routine for DataStonelay.
 */
#include "ui/screen/ObjectAdapters.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "framework/constants/Cam.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;
using namespace PW::Functions;

ENGINE_TYPE(ScaleObjectDependingOnRatio);
ENGINE_TYPE(ScaleTransformDependingOnDevicePhysicSize);
ENGINE_TYPE(SpriteCorrectorIphoneX);
// Adds nothing of its own: Describe and OnEnable come from SpriteCorrectorIphoneX, so a change
// there changes this type as well.
ENGINE_TYPE(UICanvasScaleIphoneXCorrector);
ENGINE_TYPE(SetInitialPositionDependingOnRatio);
ENGINE_TYPE(SL::SetScaleAccordingToScreenRatio);
ENGINE_TYPE(SL::SetColliderSizeDependingOnRatio);

void ScaleObjectDependingOnRatio::Describe(Schema<ScaleObjectDependingOnRatio>& schema) {
    schema.Field("scaleInSmallRatio", &ScaleObjectDependingOnRatio::scaleInSmallRatio)
        .Field("scaleInBigRatio", &ScaleObjectDependingOnRatio::scaleInBigRatio)
        .Field("useThirdScaleForIphoneX", &ScaleObjectDependingOnRatio::useThirdScaleForIphoneX)
        .Field("scaleIphoneX", &ScaleObjectDependingOnRatio::scaleIphoneX)
        .Field("updateEachOnEnable", &ScaleObjectDependingOnRatio::updateEachOnEnable)
        .Field("updateValuesInGame", &ScaleObjectDependingOnRatio::updateValuesInGame)
        .Action("SetScale", &ScaleObjectDependingOnRatio::SetScale);
}

void ScaleObjectDependingOnRatio::OnWake() {
    // Only marks the scale as due, because a refit can come while there is no camera; OnUpdate
    // does the work once there is one.
    Screen::OnRefit().Add(this, [this] { m_isDue = true; });
}

void ScaleObjectDependingOnRatio::OnUpdate() {
    // Between two scenes there is no camera to measure the screen through, and the scale waits for the next one.
    if (!PW::Constants::Cam::Main()) return;
    // The exchange stands first so that the flag is cleared even when updateValuesInGame is set.
    // It also has to follow the camera check, or a frame without a camera would use up the pending
    // update.
    if (std::exchange(m_isDue, false) || updateValuesInGame) SetScale();
}

void ScaleObjectDependingOnRatio::SetScale() {
    // The small ratio wins over the tall one, and an aspect exactly at the small limit counts as
    // small. A tall screen gets scaleInBigRatio unless useThirdScaleForIphoneX is set.
    const float scale = ScreenShape::IsAtMostSmallRatio()                  ? scaleInSmallRatio
                        : useThirdScaleForIphoneX && ScreenShape::IsTall() ? scaleIphoneX
                                                                           : scaleInBigRatio;
    GetTransform().SetLocalScale(Vec3(scale));
}

void ScaleTransformDependingOnDevicePhysicSize::Describe(Schema<ScaleTransformDependingOnDevicePhysicSize>& schema) {
    schema.Field("tabletScale", &ScaleTransformDependingOnDevicePhysicSize::tabletScale)
        .Field("smartphoneScale", &ScaleTransformDependingOnDevicePhysicSize::smartphoneScale);
}

void ScaleTransformDependingOnDevicePhysicSize::OnEnable() {
    GetTransform().SetLocalScale(Vec3(ScreenInfo::IsTablet() ? tabletScale : smartphoneScale));
}

void ScaleTransformDependingOnDevicePhysicSize::OnUpdate() {
    // Applies the scale a second time, on the first update after enabling, and then stops
    // updating. Enabling the component again repeats both steps.
    OnEnable();
    SetEnabled(false);
}

void SpriteCorrectorIphoneX::Describe(Schema<SpriteCorrectorIphoneX>& schema) {
    schema.Field("scaleMultiplier", &SpriteCorrectorIphoneX::scaleMultiplier);
}

void SpriteCorrectorIphoneX::OnEnable() {
    // Without a main camera the scale stays as it was. On a screen that is not tall the scale is
    // set to 1, so any scale the object had before is replaced, not multiplied.
    if (PW::Constants::Cam::Main()) GetTransform().SetLocalScale(Vec3(ScreenShape::IsTall() ? scaleMultiplier : 1.0f));
}

void SetInitialPositionDependingOnRatio::Describe(Schema<SetInitialPositionDependingOnRatio>& schema) {
    schema.Field("useLocalPosition", &SetInitialPositionDependingOnRatio::useLocalPosition)
        .Field("smallRatioStartPosition", &SetInitialPositionDependingOnRatio::smallRatioStartPosition)
        .Field("mediumRatioStartPosition", &SetInitialPositionDependingOnRatio::mediumRatioStartPosition)
        .Field("bigRatioStartPosition", &SetInitialPositionDependingOnRatio::bigRatioStartPosition);
}

void SetInitialPositionDependingOnRatio::OnWake() {
    Screen::OnRefit().Add(this, &SetInitialPositionDependingOnRatio::OnScreenResized);
}

void SetInitialPositionDependingOnRatio::OnScreenResized() {
    // The shape is read through the main camera, and between two scenes there may be none.
    if (IsRunning() && PW::Constants::Cam::Main()) SetPosition();
}

void SetInitialPositionDependingOnRatio::SetPosition() {
    const float aspect = ScreenInfo::GetAspectRatio();
    // Both limits belong to the lower band. With limits near 1.33 and 1.78, an aspect of 1.5 fails
    // the first test and passes the second, so it takes the medium position, while 2.0 fails both
    // and takes the big one.
    const Vec3 position = aspect <= ScreenInfo::kSmallRatioReferenceSize ? smallRatioStartPosition
                          : aspect <= ScreenInfo::kBigRatioReferenceSize ? mediumRatioStartPosition
                                                                         : bigRatioStartPosition;
    useLocalPosition ? GetTransform().SetLocalPosition(position) : GetTransform().SetPosition(position);
}

namespace SL {

void SetScaleAccordingToScreenRatio::Describe(Schema<SetScaleAccordingToScreenRatio>& schema) {
    schema.Field("smallRatioScale", &SetScaleAccordingToScreenRatio::smallRatioScale)
        .Field("bigRatioScale", &SetScaleAccordingToScreenRatio::bigRatioScale)
        .Field("defaultCarMultiplier", &SetScaleAccordingToScreenRatio::defaultCarMultiplier);
}

Routine SetScaleAccordingToScreenRatio::SetScaleCR() {
    constexpr int kMaxFramesWaited = 294'283;
    using Managers::DataStonelay;

    // Looks for the instance once per frame, and does not wait at all if it is already there. The
    // limit makes a scene without DataStonelay end in the warning below instead of keeping the
    // routine alive for good.
    for (int frame = 0; frame < kMaxFramesWaited && !DataStonelay::Instance(); ++frame) co_await NextFrame();
    if (const DataStonelay* choices = DataStonelay::Instance()) {
        // The multiplier applies to whichever ratio scale is picked, z included: with no vehicle
        // chosen and the default of 1.25, a scale of (2, 2, 1) becomes (2.5, 2.5, 1.25). The
        // choice is read once, so a later change of carID has no effect here.
        const float multiplier = choices->carID == DataStonelay::kNone ? defaultCarMultiplier : 1.0f;
        GetTransform().SetLocalScale((ScreenShape::IsAtMostSmallRatio() ? smallRatioScale : bigRatioScale) *
                                     multiplier);
    } else {
        Log::Warning("Could not set scale and ratio because there is no datastonelay instance!");
    }
    // Reached after success and after the warning alike, so there is no second attempt.
    Destroy();
}

void SetColliderSizeDependingOnRatio::Describe(Schema<SetColliderSizeDependingOnRatio>& schema) {
    schema.Field("smallRatioSize", &SetColliderSizeDependingOnRatio::smallRatioSize)
        .Field("bigRatioSize", &SetColliderSizeDependingOnRatio::bigRatioSize);
}

void SetColliderSizeDependingOnRatio::OnEnable() {
    // Runs on enabling so that it comes before OnUpdate asks for the ratio.
    ScreenInfo::Calculate();
}

void SetColliderSizeDependingOnRatio::OnUpdate() {
    // An object without a BoxCollider is left alone, and the component still switches itself off.
    if (auto* box = Get<BoxCollider>()) box->SetSize(ScreenShape::IsAtMostSmallRatio() ? smallRatioSize : bigRatioSize);
    SetEnabled(false);
}

}  // namespace SL
