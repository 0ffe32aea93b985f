#include "ui/scroll/UIScrollLooperSL.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "ui/scroll/BasicGridLayout.h"

using namespace engine;

ENGINE_TYPE(SL::UIScrollLooperSL);

namespace SL {

void UIScrollLooperSL::Describe(Schema<UIScrollLooperSL>& schema) {
    schema.Inherit<ScrollLooper>()
        .Field("yPos", &UIScrollLooperSL::yPos)
        .Action("ClearScrollLimit", &UIScrollLooperSL::ClearScrollLimit)
        .Action("ResetStartPositionValues", &UIScrollLooperSL::ResetStartPositionValues)
        .Action(
            "InitScroller", +[](UIScrollLooperSL& self) { self.InitScroller(); })
        .Action("UpdateNumberOfItem", &UIScrollLooperSL::UpdateNumberOfItem)
        .Action("SetToLocalPosition", &UIScrollLooperSL::SetToLocalPosition);
}

void UIScrollLooperSL::InitScroller(Callback<> onFinished) {
    if (TakeScrollView()) {
        ClearScrollLimit();
        scrollRect->horizontal = true;
        scrollRect->vertical = false;
    }
    StartSetUp(InitScrollerCR(std::move(onFinished)));
}

void UIScrollLooperSL::ResetStartPositionValues() {
    if (!TakeScrollView()) return;
    Log::Info("Debug", "SETTING TO START POS: {}", Name());
    Content()->SetAnchoredPosition({0.0f, yPos});
    gridLayout->PlaceChildElements();
}

void UIScrollLooperSL::ClearScrollLimit() {
    if (scrollRect) scrollRect->movementType = ScrollView::MovementType::Unrestricted;
}

void UIScrollLooperSL::SetToLocalPosition(float localXPos) {
    if (!Content()) return;
    Transform& content = Content()->GetTransform();
    content.SetLocalPosition(WithX(content.LocalPosition(), localXPos));
}

void UIScrollLooperSL::OnWake() {
    if (autoInitOnAwake) InitScroller();
    Screen::OnResized().Add(this, &UIScrollLooperSL::OnScreenResized);
}

float UIScrollLooperSL::ShownWidth() const {
    return scrollRect ? ViewSize(&scrollRect->ViewRect()) : 0.0f;
}

bool UIScrollLooperSL::IsLooping() const {
    return scrollRect && scrollRect->movementType == ScrollView::MovementType::Unrestricted;
}

// A row that fitted its view before the window changed shape may be too long for it now, or the other way round, and
// only the set-up lays it out for one or the other.
void UIScrollLooperSL::OnScreenResized() {
    m_refit.Stop();
    m_refit = Start(RefitCR());
}

Routine UIScrollLooperSL::RefitCR() {
    co_await Until([this] { return m_scrollerInit; });
    // The view takes its new size in the layout of the frame.
    co_await EndOfFrame();
    if (LoopsIn(ShownWidth()) != IsLooping()) InitScroller();
}

Routine UIScrollLooperSL::InitScrollerCR(Callback<> onFinished) {
    Log::Info("Debug", "RESETING SCROLLER:  {}", Name());
    co_await EndOfFrame();
    if (!TakeScrollView()) co_return;
    ResetStartPositionValues();
    SetLooping(true);
    co_await EndOfFrame();
    if (!CollectItems()) co_return;
    co_await EndOfFrame();
    m_margin = MeasureMargin();
    // What clips the row may be narrower than the screen, and a row that fits the screen but not the clip has to loop.
    if (!LoopsIn(ShownWidth())) SetLooping(false);
    co_await EndOfFrame();
    m_scrollerInit = true;
    onFinished();
    m_scrollerPrepared = true;
}

}  // namespace SL
