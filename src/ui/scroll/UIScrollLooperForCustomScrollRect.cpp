/*
 * Sets up a row of cards over several frames, picks from its length whether it loops, stops at its
 * ends or stands still, and then carries parallax layers along as it moves. The set-up first
 * resets and places everything, collects and measures the cards a frame later, and only then
 * chooses. Afterwards an update wraps the cards, shifts the layers by how far the grid went since
 * their last step, and compares the content with where a drag found it, to tell a click from a
 * drag.
 */
#include "ui/scroll/UIScrollLooperForCustomScrollRect.h"

#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "framework/modular/Variables.h"
#include "ui/scroll/BasicGridLayout.h"
#include "ui/scroll/UIScrollLooperArrowsCanvas.h"

using namespace engine;

ENGINE_TYPE(UIScrollLooperForCustomScrollRect);

namespace {

constexpr float kViewsToLoop = 1.6f;
constexpr float kWorldUnitsPerCanvasUnit = 0.01f;

}  // namespace

void UIScrollLooperForCustomScrollRect::ParallaxTransform::Describe(Schema<ParallaxTransform>& schema) {
    schema.Field("transformRef", &ParallaxTransform::transformRef)
        .Field("parallaxFactor", &ParallaxTransform::parallaxFactor)
        .Field("isRectTransform", &ParallaxTransform::isRectTransform);
}

void UIScrollLooperForCustomScrollRect::Describe(Schema<UIScrollLooperForCustomScrollRect>& schema) {
    schema.Inherit<ScrollLooper>()
        .Field("canvasRectTransform", &UIScrollLooperForCustomScrollRect::canvasRectTransform)
        .Field("arrowCanvas", &UIScrollLooperForCustomScrollRect::arrowCanvas)
        .Field("yPos", &UIScrollLooperForCustomScrollRect::yPos)
        .Field("autoMovePositionCenterOffset", &UIScrollLooperForCustomScrollRect::autoMovePositionCenterOffset)
        .Field("parallaxLayers", &UIScrollLooperForCustomScrollRect::parallaxLayers)
        .Action("ResetStartPositionValues", &UIScrollLooperForCustomScrollRect::ResetStartPositionValues)
        .Action(
            "InitScroller", +[](UIScrollLooperForCustomScrollRect& self) { self.InitScroller(); })
        .Action("SmoothScrollToElement", kListAction<&UIScrollLooperForCustomScrollRect::SmoothScrollToElement>);
}

void UIScrollLooperForCustomScrollRect::InitScroller(Callback<> onFinished) {
    StartSetUp(InitScrollerAsync(std::move(onFinished)));
}

void UIScrollLooperForCustomScrollRect::ResetStartPositionValues() {
    if (!TakeScrollView()) return;
    scrollRect->GetObject().GetOrAdd<UiRect>().SetAnchors({0.0f, 0.5f});
    Content()->SetAnchors({0.0f, 0.5f});
    Content()->SetAnchoredPosition({0.0f, yPos});
    // Each layer's baseline becomes the grid's present position, so its next step covers only
    // movement from here on.
    for (ParallaxTransform& layer : parallaxLayers) layer.oldXPos = gridLayout->GetTransform().LocalPosition().x;
    gridLayout->PlaceChildElements();
    scrollRect->StopMovement();
}

void UIScrollLooperForCustomScrollRect::UpdateScrollLooper() {
    if (!WrapItems(0.5f)) return;
    // The baselines stay as they are while the scroll view itself is tweened, so the layers make
    // up any grid movement in one step afterwards.
    if (!Tweens::IsTweening(scrollRect->GetTransform())) MoveParallaxLayers();
    if (!m_startPos) return;
    // Once set, the flag holds for the rest of the drag: at a limit of 30, a list pulled 31 units
    // and brought back to its start still cancels the click.
    m_cancelClick |=
        glm::distance(Content()->GetTransform().LocalPosition(), *m_startPos) > scrollMaxDistanceToClickElement;
}

void UIScrollLooperForCustomScrollRect::SmoothScrollToElement(int index, float time) {
    const Transform* element = Element(index);
    if (!element || !m_scrollerPrepared) return;
    const auto move = Axis() == 0 ? &Tweens::LocalMoveX : &Tweens::LocalMoveY;
    // The content moves against the element's own position: with an offset of 200, an element at
    // 600 sends the content to -400.
    move(Content()->GetTransform(), autoMovePositionCenterOffset - element->LocalPosition()[Axis()], time)
        .SetEase(Ease::OutBack);
}

void UIScrollLooperForCustomScrollRect::OnBeginDrag(const PointerEvent&) {
    if (Content()) m_startPos = Content()->GetTransform().LocalPosition();
    m_cancelClick = false;
}

void UIScrollLooperForCustomScrollRect::OnEndDrag(const PointerEvent&) {
    // Without a start position the update no longer measures, so a list that glides on after the
    // release cancels no click.
    m_startPos.reset();
    m_cancelClick = false;
}

void UIScrollLooperForCustomScrollRect::OnWake() {
    if (arrowCanvas) arrowCanvas->SetArrowsToScrollMenu(this);
    if (!TakeScrollView() || !autoInitOnAwake) return;
    scrollRect->movementType = ScrollView::MovementType::Unrestricted;
    scrollRect->horizontal = true;
    scrollRect->vertical = false;
    InitScroller();
}

Routine UIScrollLooperForCustomScrollRect::InitScrollerAsync(Callback<> onFinished) {
    co_await NextFrame();
    if (!TakeScrollView() || ContentChildCount() == 0) co_return;
    scrollRect->SetEnabled(true);
    scrollRect->movementType = ScrollView::MovementType::Clamped;
    gridLayout->centerLayout = false;
    ResetStartPositionValues();
    co_await NextFrame();
    if (!CollectItems()) co_return;

    m_margin = MeasureMargin();
    const float viewSize = ViewSize(canvasRectTransform);
    // With a view of 1000 units, a row of 1700 loops, one of 1200 is clamped, and one of 1000 or
    // less stands still.
    const bool loops = IsLongEnough(kViewsToLoop, viewSize);
    if (loops) {
        MakeEndless(yPos);
    } else if (viewSize < m_margin) {
        MakeClamped(viewSize, -gridLayout->startPadding);
        co_await NextFrame();
        SetContentAlongAxis(gridLayout->startPadding);
    } else {
        co_await MakeFixedCR();
    }
    co_await FinishSetUpCR(loops, onFinished);
}

void UIScrollLooperForCustomScrollRect::MoveParallaxLayers() {
    const float gridX = gridLayout->GetTransform().LocalPosition().x;
    for (ParallaxTransform& layer : parallaxLayers) {
        if (!layer.transformRef) continue;
        Transform* moved = layer.transformRef->Transform();
        if (!moved) return;
        const float factor = layer.parallaxFactor * (layer.isRectTransform ? 1.0f : kWorldUnitsPerCanvasUnit);
        // If the grid goes from 100 to 60 with a factor of 0.5, a canvas layer moves by -20 and a
        // world layer by -0.2; the exchange stores 60 for the next step.
        const float step = factor * (gridX - std::exchange(layer.oldXPos, gridX));
        moved->SetLocalPosition(moved->LocalPosition() + Vec3(step, 0.0f, 0.0f));
    }
}
