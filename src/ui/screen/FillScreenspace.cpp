/*
 * Stretches a picture or a UI rect over the view in a single update, then switches the component
 * off. A change of the window switches it on again, so every automatic fill passes through
 * OnUpdate and Fill. Fill takes the rect path when the object has a UiRect, and otherwise places
 * and scales the transform by the view that ScreenShape measures. FillScreenRect and
 * FillScreenTrans can also be called directly and leave the enabled state alone.
 */
#include "ui/screen/FillScreenspace.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/UiRect.h"
#include "ui/screen/ScreenShape.h"

using namespace engine;
using PW::Functions::ScreenInfo::SetScreenPositionInPorcentage;

ENGINE_TYPE(SL::FillScreenspace);

namespace SL {

void FillScreenspace::Describe(Schema<FillScreenspace>& schema) {
    schema.Field("fillScreenAtStart", &FillScreenspace::fillScreenAtStart)
        .Field("scaleWidth", &FillScreenspace::scaleWidth)
        .Field("scaleHeight", &FillScreenspace::scaleHeight)
        .Field("useDifferentsDependingOnRatio", &FillScreenspace::useDifferentsDependingOnRatio)
        .Field("scaleWidthSmallRatio", &FillScreenspace::scaleWidthSmallRatio)
        .Field("scaleHeightSmallRatio", &FillScreenspace::scaleHeightSmallRatio)
        .Field("pivot", &FillScreenspace::pivot)
        .Field("xPosInPorcentage", &FillScreenspace::xPosInPorcentage)
        .Field("yPosInPorcentage", &FillScreenspace::yPosInPorcentage)
        .Action("FillScreenRect", &FillScreenspace::FillScreenRect);
}

void FillScreenspace::OnWake() {
    // The refit only switches the component on; the fill itself waits for the next OnUpdate, which
    // still goes by fillScreenAtStart.
    Screen::OnRefit().Add(this, [this] { SetEnabled(true); });
}

void FillScreenspace::OnUpdate() {
    if (fillScreenAtStart) Fill();
    SetEnabled(false);
}

void FillScreenspace::Fill() {
    if (Get<UiRect>()) return FillScreenRect();
    // A picture needs a measured view. OnUpdate switches the component off after this return too,
    // so the next try comes with the next enabling or refit.
    if (!ScreenShape::ViewSize()) return;

    const bool isSmall = useDifferentsDependingOnRatio && ScreenShape::IsBelowSmallRatio();
    const auto* renderer = Get<PictureRenderer>();
    FillScreenTrans(pivot, renderer ? renderer->WorldBounds() : Bounds(), xPosInPorcentage, yPosInPorcentage,
                    isSmall ? scaleWidthSmallRatio : scaleWidth, isSmall ? scaleHeightSmallRatio : scaleHeight,
                    /*recalculateBounds=*/true);
}

void FillScreenspace::FillScreenRect() {
    auto* rect = Get<UiRect>();
    if (!rect) return;
    rect->SetAnchoredPosition(Vec2(0.0f));
    rect->SetSize(Screen::Size());
    // Any other local scale would multiply the size just set.
    GetTransform().SetLocalScale(Vec3(1.0f));
}

void FillScreenspace::FillScreenTrans(BoundPosition boundsPivot, const Bounds& bounds, float xPos, float yPos,
                                      bool fillWidth, bool fillHeight, bool recalculateBounds) {
    // With recalculateBounds off, bounds and boundsPivot play no part in the position.
    GetTransform().SetPosition(recalculateBounds ? SetScreenPositionInPorcentage(xPos, yPos, bounds, boundsPivot)
                                                 : SetScreenPositionInPorcentage(xPos, yPos));
    const std::optional<Vec2> scale = FillingScale();
    if (!scale || (!fillWidth && !fillHeight)) return;
    GetTransform().SetLocalScale(WithZ(ScreenShape::FollowAxes(*scale, fillWidth, fillHeight), 1.0f));
}

void FillScreenspace::FillScreenTrans(bool recenter, bool fillWidth, bool fillHeight) {
    if (recenter) GetTransform().SetPosition(SetScreenPositionInPorcentage(50.0f, 50.0f));
    const std::optional<Vec2> scale = FillingScale();
    if (!scale || (!fillWidth && !fillHeight)) return;
    const Vec3 old = GetTransform().LocalScale();
    // The side left out keeps its old value, but z becomes 1 either way: an old scale of (1, 2, 5)
    // and a filling scale of (3, 4) with only fillWidth give (3, 2, 1).
    GetTransform().SetLocalScale({fillWidth ? scale->x : old.x, fillHeight ? scale->y : old.y, 1.0f});
}

std::optional<Vec2> FillScreenspace::FillingScale() const {
    const std::optional<Vec2> viewSize = ScreenShape::ViewSize();
    if (!viewSize) return std::nullopt;
    return ScreenShape::ScaleToSpan(ScreenShape::UnscaledSize(Get<PictureRenderer>()), Vec2(100.0f), *viewSize);
}

}  // namespace SL
