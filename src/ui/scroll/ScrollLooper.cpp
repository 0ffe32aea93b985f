/*
 * Provides the steps from which a looping list is set up and run. StartSetUp runs a subclass's
 * routine, which finds the view, collects the cards, measures the period, makes the list endless,
 * clamped or fixed, and ends with FinishSetUpCR. In an endless list, scroll events then reach
 * OnScroll and the subclass's UpdateScrollLooper, which can call WrapItems. Two flags gate this
 * path: m_scrollerPrepared lets events through and m_scrollerInit lets cards wrap.
 */
#include "ui/scroll/ScrollLooper.h"

#include "engine/core/Core.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "ui/scroll/BasicGridLayout.h"

using namespace engine;

void ScrollLooper::Describe(Schema<ScrollLooper>& schema) {
    schema.Field("scrollRect", &ScrollLooper::scrollRect)
        .Field("gridLayout", &ScrollLooper::gridLayout)
        .Field("autoInitOnAwake", &ScrollLooper::autoInitOnAwake)
        .Field("scrollMaxDistanceToClickElement", &ScrollLooper::scrollMaxDistanceToClickElement)
        .Action("LimitScroll", &ScrollLooper::LimitScroll);
}

UiRect* ScrollLooper::Content() const {
    return scrollRect ? scrollRect->content.Get() : nullptr;
}

int ScrollLooper::ContentChildCount() const {
    return Content() ? Content()->GetTransform().ChildCount() : 0;
}

Transform* ScrollLooper::GetContentChild(int index) const {
    return Content() ? Content()->GetTransform().Child(index) : nullptr;
}

void ScrollLooper::OnScroll(Vec2) {
    if (m_scrollerPrepared) UpdateScrollLooper();
}

void ScrollLooper::LimitScroll() {
    if (scrollRect) scrollRect->movementType = ScrollView::MovementType::Elastic;
}

bool ScrollLooper::StartSetUp(Routine setUp) {
    GetObject().SetActive(true);
    // Activating the object is not enough under an inactive parent. In that case the earlier
    // set-up is left as it was.
    if (!GetObject().IsActive()) return false;
    // The old routine is stopped before the flags are cleared, or it could set them again in the
    // middle of the new set-up.
    m_setUp.Stop();
    m_scrollerInit = m_scrollerPrepared = false;
    m_items.clear();
    m_setUp = Start(std::move(setUp));
    return true;
}

bool ScrollLooper::TakeScrollView() {
    if (!scrollRect) scrollRect = Get<ScrollView>();
    if (!gridLayout && Content()) gridLayout = Content()->Get<BasicGridLayout>();
    return Content() && gridLayout;
}

bool ScrollLooper::CollectItems() {
    m_items.clear();
    for (int i = 0; i < ContentChildCount(); ++i) {
        if (auto* item = GetContentChild(i)->Get<UiRect>()) m_items.emplace_back(item);
    }
    return !m_items.empty();
}

// The first and last positions add up to the period when the first card lies half a pitch in:
// cards at 55, 165 and 275 give 330, three pitches of 110. Hidden children at the end are left
// out. Positions in a column are negative, hence the absolute value.
float ScrollLooper::MeasureMargin() const {
    const auto positionOf = [this](int index) {
        const Transform* child = GetContentChild(index);
        const UiRect* rect = child ? child->Get<UiRect>() : nullptr;
        return rect ? rect->AnchoredPosition()[Axis()] : 0.0f;
    };
    int last = ContentChildCount() - 1;
    while (last > 0 && !GetContentChild(last)->GetObject().IsActiveSelf()) --last;
    const float sum = positionOf(last) + positionOf(0);
    return Axis() == 0 ? sum : std::abs(sum);
}

int ScrollLooper::Axis() const {
    // A view with both directions on, or both off, counts as horizontal.
    return scrollRect && !scrollRect->horizontal && scrollRect->vertical ? 1 : 0;
}

float ScrollLooper::ViewSize(const UiRect* reference) const {
    if (!reference) {
        const std::vector<UiRect*> above = GetAllInParents<UiRect>();
        reference = above.empty() ? nullptr : above.back();
    }
    return reference ? reference->Size()[Axis()] : 0.0f;
}

// In a column of five, index 0 is child 4.
Transform* ScrollLooper::Element(int index) const {
    return GetContentChild(Axis() == 0 ? index : ContentChildCount() - 1 - index);
}

void ScrollLooper::SetContentAlongAxis(float anchoredPosition) {
    Vec2 position = Content()->AnchoredPosition();
    position[Axis()] = anchoredPosition;
    Content()->SetAnchoredPosition(position);
}

bool ScrollLooper::IsLongEnough(float views, float viewSize) const {
    const bool isLongEnough = Axis() == 1 || m_margin >= views * viewSize;
    Log::Info("Debug", "Margin for scroller {0}  is {3} than screen: {1} < {2} ", Name(), m_margin, 2.0f * viewSize,
              isLongEnough ? "bigge" : "smaller");
    return isLongEnough;
}

// Only a row uses y and has its pivot set; a column starts at zero.
void ScrollLooper::MakeEndless(float y) {
    UiRect& content = *Content();
    content.SetSizeDelta(Vec2(0.0f));
    content.SetAnchors(Axis() == 0 ? Vec2(0.0f, 0.5f) : Vec2(0.5f, 1.0f));
    if (Axis() == 0) content.SetPivot(Vec2(0.5f));
    content.SetAnchoredPosition({0.0f, Axis() == 0 ? y : 0.0f});
    SetLooping(true);
}

// Works along x only, and needs a CollectItems that found cards. With a view 1000 wide and a last
// card 100 wide centred at 1145, padding 15 puts the end at 1210, so the content becomes 1000 +
// 210 wide and stops right there.
void ScrollLooper::MakeClamped(float viewSize, float endPadding) {
    Log::Info("Debug", "UIScrollLooper: not big enough, setting to clamped version, should add more variables here!");
    SetLooping(false);
    const UiRect* last = m_items.back();
    if (!last) return;
    const float end = last->AnchoredPosition().x + last->Width() / 2.0f + endPadding;
    const float travel = std::abs(viewSize - end);
    gridLayout->ResizeAndPlaceChildElements({scrollRect->ViewRect().Width() + travel, Content()->Height()});
}

Routine ScrollLooper::MakeFixedCR() {
    Log::Info("Debug", "UIScrollLooper: smaller than screen size, not allowing to move");
    SetLooping(false);
    scrollRect->SetEnabled(false);
    UiRect& view = scrollRect->GetObject().GetOrAdd<UiRect>();
    view.SetPivot(Vec2(0.5f));
    view.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    view.SetSizeDelta(Vec2(0.0f));
    Content()->SetAnchors(Vec2(0.5f));
    co_await NextFrame();
    // The row flag is passed back unchanged; only centring is switched on, and it stays on for
    // later layouts.
    gridLayout->PlaceChildElements(gridLayout->twoElementsInRow, true);
    co_await NextFrame();
}

Routine ScrollLooper::FinishSetUpCR(bool loops, Callback<> onFinished) {
    co_await NextFrame();
    // In the frame between the two flags, scroll events already arrive but WrapItems still refuses
    // them.
    m_scrollerPrepared = loops;
    co_await NextFrame();
    m_scrollerInit = true;
    onFinished();
}

void ScrollLooper::SetLooping(bool isLooping) {
    using enum ScrollView::MovementType;
    scrollRect->movementType = isLooping ? Unrestricted : Clamped;
    // Clearing keeps a repeated set-up from registering twice. It also drops listeners added by
    // others, so those have to be added after the set-up.
    scrollRect->onValueChanged.Clear();
    if (isLooping) scrollRect->onValueChanged.Add(this, &ScrollLooper::OnScroll);
}

bool ScrollLooper::WrapItems(float reach) {
    if (!m_scrollerInit || !scrollRect || m_items.empty()) return false;
    const int axis = Axis();
    for (UiRect* item : m_items) {
        if (!item) continue;
        // Measured in the scroll view's space, so the content's own movement counts.
        const float place = scrollRect->GetTransform().InverseTransformPoint(item->GetTransform().Position())[axis];
        const float length = item->Size()[axis] * reach;
        // With a period of 330 and a card length of 100 at reach 1, a row's cards stay between
        // -100 and 230: one at -101 goes to 229. A column's range is -230 to 100. Each call moves
        // a card by one period at most.
        const float upperEnd = axis == 0 ? m_margin - length : length;
        Vec2 step(0.0f);
        step[axis] = place > upperEnd ? -m_margin : place < upperEnd - m_margin ? m_margin : 0.0f;
        if (step[axis] != 0.0f) item->SetAnchoredPosition(item->AnchoredPosition() + step);
    }
    return true;
}
