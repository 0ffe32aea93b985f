/*
 * Turns presses on two arrow buttons into movement of a list's content. A press or release picks
 * the driving arrow and starts a tween on one speed share that both arrows write, and OnUpdate
 * then runs the driving arrow's callback, which moves the content by that share.
 * SetArrowsToScrollMenu has to come first for that, as it supplies both the list and the
 * callbacks.
 */
#include "ui/scroll/UIScrollLooperArrowsCanvas.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "ui/scroll/ScrollLooper.h"

using namespace engine;

ENGINE_TYPE(UIScrollLooperArrowButton);
ENGINE_TYPE(UIScrollLooperArrowsCanvas);

void UIScrollLooperArrowsCanvas::Describe(Schema<UIScrollLooperArrowsCanvas>& schema) {
    schema.Field("leftArrow", &UIScrollLooperArrowsCanvas::leftArrow)
        .Field("rightArrow", &UIScrollLooperArrowsCanvas::rightArrow)
        .Field("scrollSpeed", &UIScrollLooperArrowsCanvas::scrollSpeed)
        .Field("timeToReachFullSpeed", &UIScrollLooperArrowsCanvas::timeToReachFullSpeed)
        .Action("SetLeftArrowPressed", &UIScrollLooperArrowsCanvas::SetLeftArrowPressed)
        .Action("SetRightArrowPressed", &UIScrollLooperArrowsCanvas::SetRightArrowPressed)
        .Action("SetArrowsToScrollMenu", &UIScrollLooperArrowsCanvas::SetArrowsToScrollMenu)
        .Action("ShowArrows", &UIScrollLooperArrowsCanvas::ShowArrows)
        .Action("ShowArrowLeft", &UIScrollLooperArrowsCanvas::ShowArrowLeft)
        .Action("ShowArrowRight", &UIScrollLooperArrowsCanvas::ShowArrowRight);
}

void UIScrollLooperArrowsCanvas::SetArrowsToScrollMenu(ScrollLooper* scroller) {
    using Self = UIScrollLooperArrowsCanvas;
    Log::Info("NotImplemented", "These tweens cannot show or hide the arrows of {}", Name());
    m_scroller = scroller;
    SetLeftArrowActions({this, &Self::ClickedLeftArrow}, {this, &Self::ScrollLeft});
    SetRightArrowActions({this, &Self::ClickedRightArrow}, {this, &Self::ScrollRight});
}

void UIScrollLooperArrowsCanvas::SetLeftArrowActions(Callback<> onClickDown, Callback<> onPressed) {
    m_left.onClickDown = std::move(onClickDown);
    m_left.onPressing = std::move(onPressed);
}

void UIScrollLooperArrowsCanvas::SetRightArrowActions(Callback<> onClickDown, Callback<> onPressed) {
    m_right.onClickDown = std::move(onClickDown);
    m_right.onPressing = std::move(onPressed);
}

void UIScrollLooperArrowsCanvas::ShowArrows(bool show) {
    ShowArrowLeft(show);
    ShowArrowRight(show);
}

void UIScrollLooperArrowsCanvas::OnStart() {
    if (!leftArrow || !rightArrow) return Log::Error("Please Add right arrow and left arrow components");
    leftArrow->onDown.Add(this, &UIScrollLooperArrowsCanvas::SetLeftArrowPointerDown);
    leftArrow->onUp.Add(this, &UIScrollLooperArrowsCanvas::SetLeftArrowPointerUp);
    rightArrow->onDown.Add(this, &UIScrollLooperArrowsCanvas::SetRightArrowPointerDown);
    rightArrow->onUp.Add(this, &UIScrollLooperArrowsCanvas::SetRightArrowPointerUp);
}

void UIScrollLooperArrowsCanvas::OnUpdate() {
    // Both flags can be set at once through the setters that skip the ramp, and then neither
    // callback runs.
    if (m_left.drives != m_right.drives) (m_left.drives ? m_left : m_right).onPressing();
}

void UIScrollLooperArrowsCanvas::Press(Arrow& arrow, Arrow& other) {
    // The flag outlives a release, so a press also cuts short the other arrow's glide and starts
    // from zero, while pressing the same arrow again ramps up from the speed left over.
    if (Dismiss(other)) m_deltaSpeed = 0.0f;
    arrow.onClickDown();
    arrow.drives = true;
}

void UIScrollLooperArrowsCanvas::Release(Arrow& arrow, Arrow& other) {
    // The released arrow keeps driving while its speed falls, but the other's tween has to go, or
    // two tweens would write the same speed.
    Dismiss(other);
    Ramp(arrow, 0.0f, arrow.releaseEase);
}

bool UIScrollLooperArrowsCanvas::Dismiss(Arrow& arrow) {
    arrow.ramp.Kill();
    return std::exchange(arrow.drives, false);
}

void UIScrollLooperArrowsCanvas::Ramp(Arrow& arrow, float speed, Ease ease) {
    arrow.ramp.Kill();
    arrow.ramp = Tweens::Field(this, m_deltaSpeed, speed, timeToReachFullSpeed).SetEase(ease);
}

void UIScrollLooperArrowsCanvas::Scroll(float direction) {
    const UiRect* content = m_scroller ? m_scroller->Content() : nullptr;
    if (!content) return Log::Info("Debug", "current scroller is null, something went wrong");
    const ScrollView& view = *m_scroller->scrollRect;
    // Horizontal wins when the view allows both directions, giving (1, 0, 0); a view that allows
    // neither gives a zero axis and no movement.
    const Vec3 axis(view.horizontal, !view.horizontal && view.vertical, 0.0f);
    // At the default speed of 8, a frame of 0.02 seconds at half the share moves the content by 8
    // * 0.02 * 0.5 = 0.08 units.
    if (m_deltaSpeed > 0.0f)
        content->GetTransform().Translate(axis * (direction * scrollSpeed * Time::Delta() * m_deltaSpeed));
}

void UIScrollLooperArrowsCanvas::Show(Arrow& arrow, bool show) {
    // The flag starts out false, so a first call that hides is silent, as is a repeat of the same
    // value.
    if (std::exchange(arrow.isOnScreen, show) != show) Log::Error("Not Implemented tweens ({})", Name());
}
