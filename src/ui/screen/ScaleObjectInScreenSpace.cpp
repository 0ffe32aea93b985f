/*
 * Scales an object until its measured size covers a percentage of the camera's view. OnUpdate
 * drives the cycle: after each enabling it calls UpdateScale once a frame until one call succeeds
 * or the attempts run out, and then either watches the inputs or compares them once more and
 * switches the component off. UpdateScale chains the measured size, the percentages, the leading
 * axis and the multipliers. A screen refit enables a component that had switched itself off, which
 * starts the cycle again.
 */
#include "ui/screen/ScaleObjectInScreenSpace.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;

ENGINE_TYPE(ScaleObjectInScreenSpace);

namespace {

/// A picture that is loaded by address comes a few frames late.
constexpr int kMaxAttempts = 6;

}  // namespace

void ScaleObjectInScreenSpace::Describe(Schema<ScaleObjectInScreenSpace>& schema) {
    schema.Field("scaleX", &ScaleObjectInScreenSpace::scaleX)
        .Field("scaleY", &ScaleObjectInScreenSpace::scaleY)
        .Field("xProportion", &ScaleObjectInScreenSpace::xProportion)
        .Field("yProportion", &ScaleObjectInScreenSpace::yProportion)
        .Field("smallRatioXProportion", &ScaleObjectInScreenSpace::smallRatioXProportion)
        .Field("smallRatioYProportion", &ScaleObjectInScreenSpace::smallRatioYProportion)
        .Field("setSmallProportionEqualToDefaultProportion",
               &ScaleObjectInScreenSpace::setSmallProportionEqualToDefaultProportion)
        .Field("updateValuesInGame", &ScaleObjectInScreenSpace::updateValuesInGame)
        .Field("useRandomRange", &ScaleObjectInScreenSpace::useRandomRange)
        .Field("plusMinusRange", &ScaleObjectInScreenSpace::plusMinusRange)
        .Field("useIphoneXSpecialMultiplier", &ScaleObjectInScreenSpace::useIphoneXSpecialMultiplier)
        .Field("iphoneXScaleMultiplier", &ScaleObjectInScreenSpace::iphoneXScaleMultiplier)
        .Field("useSpecialScaleMultiplier", &ScaleObjectInScreenSpace::useSpecialScaleMultiplier)
        .Field("specialScaleMultiplier", &ScaleObjectInScreenSpace::specialScaleMultiplier)
        .Field("isMeshRenderer", &ScaleObjectInScreenSpace::isMeshRenderer)
        .Field("useCustomSpriteRenderer", &ScaleObjectInScreenSpace::useCustomSpriteRenderer)
        .Field("customRenderer", &ScaleObjectInScreenSpace::customRenderer)
        .Action("UpdateScale", &ScaleObjectInScreenSpace::UpdateScale)
        .Action("SetXProportion", &ScaleObjectInScreenSpace::SetXProportion)
        .Action("SetYProportion", &ScaleObjectInScreenSpace::SetYProportion);
}

void ScaleObjectInScreenSpace::OnWake() {
    Screen::OnRefit().Add(this, &ScaleObjectInScreenSpace::OnScreenResized);
    // The exchange clears the flag as it is read. The setters write both pairs, so passing the
    // default values back changes just the small-ratio ones.
    if (!std::exchange(setSmallProportionEqualToDefaultProportion, false)) return;
    SetXProportion(xProportion);
    SetYProportion(yProportion);
}

void ScaleObjectInScreenSpace::OnScreenResized() {
    // Enabled again, it scales on its next frame as it did on its first, once every resize has been heard.
    if (!GetObject().IsActive() || !std::exchange(m_isIdle, false)) return;
    // The counter runs on across other enablings, so without this reset the new shape would get
    // only what is left of the attempts.
    m_triedTimes = 0;
    SetEnabled(true);
}

void ScaleObjectInScreenSpace::OnEnable() {
    m_useSmallRatioProportion = ScreenShape::IsAtMostSmallRatio();
    firstUpdateDone = false;
}

void ScaleObjectInScreenSpace::OnUpdate() {
    if (!firstUpdateDone) {
        ++m_triedTimes;
        // UpdateScale comes first in the condition, so even with the counter used up one attempt
        // is made. A failed last attempt counts as done too, which ends the retries.
        firstUpdateDone = UpdateScale() || m_triedTimes >= kMaxAttempts;
        return;
    }
    // With neither axis followed, the first scaling, led by the height, stands until the component
    // is enabled anew. It is not marked idle, so OnScreenResized passes it over.
    if (!scaleX && !scaleY) return;
    // The method runs on after switching the component off, so the comparison below still happens
    // in this frame.
    if (!updateValuesInGame) {
        m_isIdle = true;
        SetEnabled(false);
    }

    const std::optional<Vec2> viewSize = ScreenShape::ViewSize();
    if (!viewSize) return;
    const Inputs inputs{scaleX, scaleY, {xProportion, yProportion}, *viewSize};
    // The new inputs are stored even if the scaling fails, so a failure is not repeated until an
    // input changes. A random range is likewise drawn again only on a change, not every frame.
    if (inputs != std::exchange(m_lastInputs, inputs)) UpdateScale();
}

// The ratio flag is refreshed first because the percentage getters read it. A failure leaves the
// scale as it was. For example, a view 10 high, an object 2 high and 50 percent of the height give
// 10 / 2 * 0.5 = 2.5, on both axes if only scaleY is set.
bool ScaleObjectInScreenSpace::UpdateScale() {
    m_useSmallRatioProportion = ScreenShape::IsAtMostSmallRatio();
    const std::optional<Vec2> viewSize = ScreenShape::ViewSize();
    if (!viewSize) return false;
    const std::optional<Vec2> scale = ScreenShape::ScaleToSpan(MeasureSize(), DrawPercentages(), *viewSize);
    if (!scale) return false;

    GetTransform().SetLocalScale(WithZ(ScreenShape::FollowAxes(*scale, scaleX, scaleY) * Multipliers(), 1.0f));
    return true;
}

Vec2 ScaleObjectInScreenSpace::MeasureSize() {
    if (!isMeshRenderer) {
        const bool usesCustom = useCustomSpriteRenderer && customRenderer;
        return ScreenShape::UnscaledSize(usesCustom ? customRenderer.Get() : Get<PictureRenderer>());
    }

    const auto* mesh = Get<MeshRenderer>();
    if (!mesh) return Vec2(0.0f);
    // World bounds include the object's scale, which is what is being looked for.
    const Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale(Vec3(1.0f));
    const Vec2 size = mesh->WorldBounds().Size();
    // The old scale goes back because UpdateScale may still fail and must then leave the object
    // unchanged.
    GetTransform().SetLocalScale(scale);
    return size;
}

Vec2 ScaleObjectInScreenSpace::DrawPercentages() const {
    if (!useRandomRange) return {GetXProportion(), GetYProportion()};
    const float middle = scaleX ? GetXProportion() : GetYProportion();
    // One draw serves both axes, centred on the x percentage when scaleX is set: 50 with a range
    // of 5 gives the same value between 45 and 55 twice.
    return Vec2(Random::Range(middle - plusMinusRange, middle + plusMinusRange));
}

Vec2 ScaleObjectInScreenSpace::Multipliers() const {
    Vec2 factor(1.0f);
    if (useSpecialScaleMultiplier) {
        Log::Error("scaler badly implemented!");
        if (scaleX != scaleY) (scaleX ? factor.x : factor.y) = specialScaleMultiplier;
    }
    return useIphoneXSpecialMultiplier && ScreenShape::IsTall() ? factor * iphoneXScaleMultiplier : factor;
}
