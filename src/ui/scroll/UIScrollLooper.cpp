/*
 * Runs a list of cards that can loop, jump or glide to a card, and shift another object along with
 * it. InitScroller starts InitScrollerCR, which resets the layout, measures it and picks the kind
 * of list. Scroll events then lead to UpdateScrollLooper, which wraps the cards and moves
 * objectToScrollToo by a share of the grid's travel. That travel is counted from m_oldPos, which
 * RestartParallax sets to the grid's present x.
 */
#include "ui/scroll/UIScrollLooper.h"

#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "ui/scroll/BasicGridLayout.h"
#include "ui/scroll/UIScrollLooperArrowsCanvas.h"

using namespace engine;

ENGINE_TYPE(UIScrollLooper);

namespace {

constexpr float kViewsToLoop = 2.0f;
constexpr float kParallaxFactor = 0.25f;

/// The button of the card that the dragging finger landed on, if it landed on one of this list. The selection will
/// not do: another finger may have moved it since, even to a button outside the list, such as a popup's.
Button* CardButtonPressedBy(const PointerEvent& event, const Transform& list) {
    // Being within the list guarantees that the climb below meets it before the parents run out.
    if (!event.hit || !event.hit->GetTransform().IsWithin(list)) return nullptr;
    // The hit object may be a part of a card, so the nearest button above it is taken. The list's
    // own object is not tried.
    for (Transform* t = &event.hit->GetTransform(); t != &list; t = t->Parent()) {
        if (auto* button = t->Get<Button>()) return button;
    }
    return nullptr;
}

}  // namespace

void UIScrollLooper::Describe(Schema<UIScrollLooper>& schema) {
    schema.Inherit<ScrollLooper>()
        .Field("root", &UIScrollLooper::root)
        .Field("arrowCanvas", &UIScrollLooper::arrowCanvas)
        .Field("anchoredPosOffset", &UIScrollLooper::anchoredPosOffset)
        .Field("objectToScrollToo", &UIScrollLooper::objectToScrollToo)
        .Action("EnableScroll", &UIScrollLooper::EnableScroll)
        .Action("SetPositionToElement", &UIScrollLooper::SetPositionToElement)
        .Action(
            "InitScroller", +[](UIScrollLooper& self) { self.InitScroller(); })
        .Action("ResetStartPositionValues", &UIScrollLooper::ResetStartPositionValues)
        .Action("SetToLocalPosition", &UIScrollLooper::SetToLocalPosition)
        .Action("SmoothScrollToLocalPosition", kListAction<&UIScrollLooper::SmoothScrollToLocalPosition>)
        .Action("SmoothScrollToElement", kListAction<&UIScrollLooper::SmoothScrollToElement>);
}

// The callback runs only when the set-up reaches its end: not for an inactive object, a missing
// view or grid, or a list without cards, nor if another call replaces this set-up midway.
void UIScrollLooper::InitScroller(Callback<> onFinished) {
    if (!StartSetUp(InitScrollerCR(std::move(onFinished)))) Log::Error("Object not active in hierarchy!");
}

void UIScrollLooper::ResetStartPositionValues() {
    if (!TakeScrollView()) return;
    GetObject().GetOrAdd<UiRect>().SetAnchors(Axis() == 0 ? Vec2(0.0f, anchoredPosOffset)
                                                          : Vec2(anchoredPosOffset, 1.0f));
    RestartParallax();
    Log::Info("Debug", "Reseting UI Scroller");
    // Puts shown cards that had wrapped back in their slots, which MeasureMargin relies on, and
    // undoes the centring that MakeFixedCR leaves switched on.
    gridLayout->PlaceChildElements(gridLayout->twoElementsInRow, false);
    SetContentAlongAxis(0.0f);
}

void UIScrollLooper::UpdateScrollLooper() {
    if (!WrapItems(1.0f) || !objectToScrollToo || Tweens::HasDescriptors(scrollRect->GetObject())) return;
    // RestartParallax overwrites m_oldPos, so the old value is saved first. A grid that moved by
    // 40 shifts the object by 10. Only x is followed.
    const float before = m_oldPos;
    RestartParallax();
    const Vec3 step(kParallaxFactor * (m_oldPos - before), 0.0f, 0.0f);
    objectToScrollToo->SetLocalPosition(objectToScrollToo->LocalPosition() + step);
}

void UIScrollLooper::EnableScroll(bool enable) {
    if (TakeScrollView()) scrollRect->horizontal = enable;
}

bool UIScrollLooper::isScrollEnabled() const {
    return scrollRect && scrollRect->horizontal;
}

void UIScrollLooper::SmoothScrollToLocalPosition(float pos, float time) {
    if (!Content()) return;
    const auto move = Axis() == 0 ? &Tweens::LocalMoveX : &Tweens::LocalMoveY;
    // Restarting at the end keeps any part of the glide that m_oldPos has not followed out of the
    // next parallax step.
    move(Content()->GetTransform(), pos, time)
        .AsDescriptor()
        .SetEase(Ease::Spring)
        .OnComplete({this, &UIScrollLooper::RestartParallax});
}

void UIScrollLooper::SmoothScrollToElement(int index, float time, bool timeDependsOnDistance,
                                           float distanceMultiplier) {
    const Transform* element = Element(index);
    // Element gives null without content, so Content() can be used freely below.
    if (!element) return;
    const float target = element->LocalPosition()[Axis()];
    if (timeDependsOnDistance) {
        const float distance =
            std::abs(Content()->GetTransform().LocalPosition()[Axis()] - target) * distanceMultiplier;
        Log::Info("Debug", "distance value: {}", distance);
        // Here the time is a factor per scaled distance. With a distance of 400, a multiplier of
        // 0.001 and a time of 2, a row takes 0.4 * 2 = 0.8, while a column's factor is raised to 1
        // and it takes 2.
        time *= Axis() == 0 ? distance : Clamp(distance, 1.0f, 3.0f);
        if (Axis() == 1) Log::Info("Debug", "time value: {}", time);
    }
    SmoothScrollToLocalPosition(target, time);
}

void UIScrollLooper::SetPositionToElement(int elementIndex) {
    if (const Transform* element = Element(elementIndex)) SetToLocalPosition(element->LocalPosition()[Axis()]);
}

void UIScrollLooper::SetToLocalPosition(float localPos) {
    if (!Content()) return;
    Vec3 position = Content()->GetTransform().LocalPosition();
    position[Axis()] = localPos;
    Content()->GetTransform().SetLocalPosition(position);
    RestartParallax();
}

void UIScrollLooper::OnEndDrag(const PointerEvent& event) {
    // A short drag counts as a click: with the limit at 50, a distance of 30 clicks the card and
    // exactly 50 does not.
    if (glm::distance(event.position, m_startPos) >= scrollMaxDistanceToClickElement) return;
    if (Button* button = CardButtonPressedBy(event, GetTransform())) button->Click();
}

void UIScrollLooper::OnStart() {
    if (autoInitOnAwake) InitScroller();
}

Routine UIScrollLooper::InitScrollerCR(Callback<> onFinished) {
    co_await EndOfFrame();
    if (arrowCanvas) arrowCanvas->SetArrowsToScrollMenu(this);
    if (!TakeScrollView()) co_return;
    ResetStartPositionValues();
    // An earlier set-up may have ended in MakeFixedCR, which disables the scroll view.
    scrollRect->SetEnabled(true);
    scrollRect->movementType = ScrollView::MovementType::Clamped;
    co_await EndOfFrame();
    if (!CollectItems()) co_return;
    co_await EndOfFrame();

    // Measured only after the reset and the waits, while the cards are still in their grid slots
    // and none can wrap.
    m_margin = MeasureMargin();
    const float viewSize = ViewSize(root);
    const bool loops = IsLongEnough(kViewsToLoop, viewSize);
    // The arrows show only if the list can move. With a view of 1000, a margin of 2000 loops, 1500
    // is clamped, and 1000 or less is fixed and has no arrows.
    SetActive(arrowCanvas, loops || viewSize < m_margin);
    if (loops) {
        MakeEndless(0.0f);
    } else if (viewSize < m_margin) {
        MakeClamped(viewSize, gridLayout->startPadding);
    } else {
        co_await MakeFixedCR();
    }
    // All three kinds end here, so the callback also comes for a list that cannot move.
    co_await FinishSetUpCR(loops, onFinished);
}

void UIScrollLooper::RestartParallax() {
    if (gridLayout) m_oldPos = gridLayout->GetTransform().LocalPosition().x;
}
