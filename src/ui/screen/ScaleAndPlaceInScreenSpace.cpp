/*
 * Places an object at percentages of the view and scales it to span percentages of the view, with
 * separate values for small, medium and big aspect ratios. AssignAspectRatio picks the band,
 * PositionPair and ScalePair pick the values for it, and UpdatePosition and UpdateScale apply
 * them. These run on enabling, on direct calls, or from OnUpdate when autoUpdate is set. The
 * measured view size is shared by all instances, so it has to be dropped or measured again when
 * the view may have changed.
 */
#include "ui/screen/ScaleAndPlaceInScreenSpace.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "framework/constants/Cam.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;

ENGINE_TYPE(ScaleAndPlaceInScreenSpace);

namespace {

using Self = ScaleAndPlaceInScreenSpace;
using SetForAllBands = void (Self::*)(float);

// Stands in while there is no view to measure, so that a band can still be picked.
constexpr float kAspectWithoutCamera = 16.0f / 9.0f;

// Held by a Service and not by the component, so one measurement serves every instance until it is
// reset or forced anew.
struct SharedMeasure {
    std::optional<Vec2> viewSize;
};

// Returns a reference because callers clear and refill the shared value in place.
std::optional<Vec2>& SharedViewSize() {
    return Service<SharedMeasure>().viewSize;
}

// Takes pointers to members of any type and assigns them one by one, so a new setting is copied
// only when it is added to a list in CopyFrom.
void CopyMembers(Self& to, const Self& from, auto... members) {
    ((to.*members = from.*members), ...);
}

}  // namespace

// UpdateScale and the four setters are overloaded, so the actions name their version: a lambda
// calls the UpdateScale without arguments, and the casts to SetForAllBands pick the setters that
// take a single float.
void ScaleAndPlaceInScreenSpace::Describe(Schema<ScaleAndPlaceInScreenSpace>& schema) {
    schema.Field("updateWhenEnabled", &Self::updateWhenEnabled)
        .Field("autoUpdate", &Self::autoUpdate)
        .Field("updateWhenCameraParamsChanges", &Self::updateWhenCameraParamsChanges)
        .Field("smallToMediumRatioThreshold", &Self::smallToMediumRatioThreshold)
        .Field("mediumToBigRatioThreshold", &Self::mediumToBigRatioThreshold)
        .Field("rendererType", &Self::rendererType)
        .Field("place", &Self::place)
        .Field("useCustomSmallRatioPosition", &Self::useCustomSmallRatioPosition)
        .Field("useCustomBigRatioPosition", &Self::useCustomBigRatioPosition)
        .Field("xPositionSmall", &Self::xPositionSmall)
        .Field("yPositionSmall", &Self::yPositionSmall)
        .Field("xPositionMed", &Self::xPositionMed)
        .Field("yPositionMed", &Self::yPositionMed)
        .Field("xPositionBig", &Self::xPositionBig)
        .Field("yPositionBig", &Self::yPositionBig)
        .Field("scale", &Self::scale)
        .Field("scaleX", &Self::scaleX)
        .Field("scaleY", &Self::scaleY)
        .Field("useCustomSmallRatioScale", &Self::useCustomSmallRatioScale)
        .Field("useCustomBigRatioScale", &Self::useCustomBigRatioScale)
        .Field("xScaleSmall", &Self::xScaleSmall)
        .Field("yScaleSmall", &Self::yScaleSmall)
        .Field("xScaleMedium", &Self::xScaleMedium)
        .Field("yScaleMedium", &Self::yScaleMedium)
        .Field("xScaleBig", &Self::xScaleBig)
        .Field("yScaleBig", &Self::yScaleBig)
        .Action("UpdatePosition", &Self::UpdatePosition)
        .Action(
            "UpdateScale", +[](Self& self) { self.UpdateScale(); })
        .Action("SetXPosition", static_cast<SetForAllBands>(&Self::SetXPosition))
        .Action("SetYPosition", static_cast<SetForAllBands>(&Self::SetYPosition))
        .Action("SetXScalePercent", static_cast<SetForAllBands>(&Self::SetXScalePercent))
        .Action("SetYScalePercent", static_cast<SetForAllBands>(&Self::SetYScalePercent));
}

void ScaleAndPlaceInScreenSpace::OnWake() {
    // A size left by an earlier scene could be out of date, so each waking component makes the
    // next reader measure again.
    SharedViewSize().reset();
    Screen::OnRefit().Add(this, &Self::OnScreenResized);
}

void ScaleAndPlaceInScreenSpace::OnEnable() {
    // With autoUpdate set, OnUpdate does this work, and doing it here as well would be a repeat.
    if (!updateWhenEnabled || autoUpdate) return;
    UpdatePosition();
    UpdateScale();
}

void ScaleAndPlaceInScreenSpace::OnScreenResized() {
    AssignAspectRatio(true);
    // The percentages may be the same in the new shape although the world position and scale are
    // not. Emptying both values makes them differ from any pair, so the next OnUpdate with
    // autoUpdate applies them again.
    m_lastPosition = m_lastScale = std::nullopt;
}

void ScaleAndPlaceInScreenSpace::OnUpdate() {
    if (!autoUpdate) return;
    // The pair depends on the band as well as on the fields, so moving from one band to another
    // can count as a change too.
    const bool hasMoved = m_lastPosition != PositionPair();
    if (hasMoved) {
        UpdatePosition();
        // Read again and not kept from above, because UpdatePosition may have assigned another
        // band and with it another pair.
        m_lastPosition = PositionPair();
    }
    if (m_lastScale != ScalePair()) {
        UpdateScale();
        m_lastScale = ScalePair();
    } else if (!hasMoved && updateWhenCameraParamsChanges) {
        // Needed only when neither pair has changed.
        FollowCamera();
    }
}

void ScaleAndPlaceInScreenSpace::FollowCamera() {
    const Camera* camera = PW::Constants::Cam::Main();
    if (!camera) return;
    const Vec2 position = camera->GetTransform().Position2D();
    // Small rounding differences in the camera's position do not count as movement, whereas its
    // size is compared exactly.
    const bool isInPlace = Approximately(position.x, m_lastCamPos.x) && Approximately(position.y, m_lastCamPos.y);
    if (isInPlace && camera->size == m_lastOrtoSize) return;

    UpdatePosition();
    UpdateScale();
    // Stored after the update, so the next frames return early until the camera moves or changes
    // size again.
    m_lastOrtoSize = camera->size;
    m_lastCamPos = position;
}

float ScaleAndPlaceInScreenSpace::GetAspectRatio(bool forceRecalculate) {
    std::optional<Vec2>& viewSize = SharedViewSize();
    // A failed measurement leaves the shared value empty, so the next call tries again. A forced
    // call without a view also clears the old size for every instance.
    if (forceRecalculate || !viewSize) viewSize = ScreenShape::ViewSize();
    return viewSize ? viewSize->x / viewSize->y : kAspectWithoutCamera;
}

void ScaleAndPlaceInScreenSpace::AssignAspectRatio(bool forceAspectRatioCalculation) {
    const float aspect = GetAspectRatio(forceAspectRatioCalculation);
    // An aspect equal to a threshold belongs to the band above it: with thresholds of 1.4 and 1.7,
    // an aspect of 1.4 is Medium and 1.7 is Big. The comparison order relies on the first
    // threshold not exceeding the second.
    m_currentScreenRatio = aspect < smallToMediumRatioThreshold ? ScreenRatio::Small
                           : aspect < mediumToBigRatioThreshold ? ScreenRatio::Medium
                                                                : ScreenRatio::Big;
}

Vec2 ScaleAndPlaceInScreenSpace::PositionPair() const {
    if (CurrenRatio() == ScreenRatio::Small && useCustomSmallRatioPosition) return {xPositionSmall, yPositionSmall};
    if (CurrenRatio() == ScreenRatio::Big && useCustomBigRatioPosition) return {xPositionBig, yPositionBig};
    // The medium pair also serves small and big screens whose custom flag is off.
    return {xPositionMed, yPositionMed};
}

Vec2 ScaleAndPlaceInScreenSpace::ScalePair() const {
    if (CurrenRatio() == ScreenRatio::Small && useCustomSmallRatioScale) return {xScaleSmall, yScaleSmall};
    if (CurrenRatio() == ScreenRatio::Big && useCustomBigRatioScale) return {xScaleBig, yScaleBig};
    return {xScaleMedium, yScaleMedium};
}

void ScaleAndPlaceInScreenSpace::UpdatePosition() {
    if (!place) return;
    // Comes first because it picks the band that PositionPair reads and fills the shared view size
    // passed to PointAt.
    AssignAspectRatio();
    if (const std::optional<Vec2> point = ScreenShape::PointAt(PositionPair(), SharedViewSize())) {
        GetTransform().SetPosition2D(*point);
        // Runs only after a real move, not when there was no point to move to.
        OnPositionUpdateComplete();
    }
}

void ScaleAndPlaceInScreenSpace::UpdateScale() {
    if (!scale) return;
    // The percentages read on the next line depend on the band, so it must be up to date by then.
    AssignAspectRatio();
    UpdateScale(GetXScalePercent(), GetYScalePercent());
}

void ScaleAndPlaceInScreenSpace::UpdateScale(float x, float y) {
    if (!scale) return;
    const Vec3 newScale = GetScale(x, y);
    // A zero on either axis is how GetScale reports that it found no scale. Applying it would
    // flatten the object, so neither the scale nor the completion hook follows.
    if (newScale.x == 0.0f || newScale.y == 0.0f) return;
    GetTransform().SetLocalScale(newScale);
    OnScaleScaleComplete();
}

Vec3 ScaleAndPlaceInScreenSpace::GetScale() {
    AssignAspectRatio();
    return GetScale(GetXScalePercent(), GetYScalePercent());
}

// Also changes the object: with a camera, its local scale is set to 1 and left there. UpdateScale
// applies the result afterwards; a caller that only wants the value has to restore the scale or
// set it itself.
Vec3 ScaleAndPlaceInScreenSpace::GetScale(float x, float y) {
    const Vec3 none(0.0f, 0.0f, 1.0f);
    // Checked before the view size is dereferenced below, since that value may be empty without a
    // camera.
    if (!PW::Constants::Cam::Main()) return none;
    AssignAspectRatio();
    GetTransform().SetLocalScale(Vec3(1.0f));

    const PictureRenderer* renderer = Get<SpriteRenderer>();
    if (rendererType == RendererType::VectorRenderer) renderer = Get<VectorRenderer>();
    // Without a renderer or a picture, m_size keeps the last measured size and the scale is worked
    // out from that.
    if (renderer && renderer->GetPicture()) m_size = ScreenShape::UnscaledSize(renderer);

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): with a camera, the aspect ratio above has measured it.
    const std::optional<Vec2> spanning = ScreenShape::ScaleToSpan(m_size, {x, y}, *SharedViewSize());
    return spanning ? WithZ(ScreenShape::FollowAxes(*spanning, scaleX, scaleY), 1.0f) : none;
}

void ScaleAndPlaceInScreenSpace::SetXPosition(float value, float smallRatioValue, float bigRatioValue) {
    // The parameters run medium, small, big, unlike the order of the bands: SetXPosition(50, 40,
    // 60) gives 50 to medium, 40 to small and 60 to big. The custom flags are not touched, so the
    // small and big values count only where those are set.
    std::tie(xPositionMed, xPositionSmall, xPositionBig) = std::tie(value, smallRatioValue, bigRatioValue);
}

void ScaleAndPlaceInScreenSpace::SetYPosition(float value, float smallRatioValue, float bigRatioValue) {
    std::tie(yPositionMed, yPositionSmall, yPositionBig) = std::tie(value, smallRatioValue, bigRatioValue);
}

void ScaleAndPlaceInScreenSpace::SetXScalePercent(float value, float smallRatioValue, float bigRatioValue) {
    std::tie(xScaleMedium, xScaleSmall, xScaleBig) = std::tie(value, smallRatioValue, bigRatioValue);
}

void ScaleAndPlaceInScreenSpace::SetYScalePercent(float value, float smallRatioValue, float bigRatioValue) {
    std::tie(yScaleMedium, yScaleSmall, yScaleBig) = std::tie(value, smallRatioValue, bigRatioValue);
}

// Copies settings only and applies nothing. With autoUpdate the next OnUpdate notices changed
// pairs; otherwise UpdatePosition and UpdateScale have to be called. The three groups are
// independent, and rendererType belongs to none of them.
void ScaleAndPlaceInScreenSpace::CopyFrom(const Self& other, bool copyGeneral, bool copyPlace, bool copyScale) {
    if (copyGeneral) {
        CopyMembers(*this, other, &Self::updateWhenEnabled, &Self::autoUpdate, &Self::updateWhenCameraParamsChanges,
                    &Self::smallToMediumRatioThreshold, &Self::mediumToBigRatioThreshold);
    }
    if (copyPlace) {
        CopyMembers(*this, other, &Self::place, &Self::useCustomSmallRatioPosition, &Self::useCustomBigRatioPosition);
        // The arguments follow the setter's order, with medium first.
        SetXPosition(other.xPositionMed, other.xPositionSmall, other.xPositionBig);
        SetYPosition(other.yPositionMed, other.yPositionSmall, other.yPositionBig);
    }
    if (copyScale) {
        CopyMembers(*this, other, &Self::scale, &Self::scaleX, &Self::scaleY, &Self::useCustomSmallRatioScale,
                    &Self::useCustomBigRatioScale);
        SetXScalePercent(other.xScaleMedium, other.xScaleSmall, other.xScaleBig);
        SetYScalePercent(other.yScaleMedium, other.yScaleSmall, other.yScaleBig);
    }
}
