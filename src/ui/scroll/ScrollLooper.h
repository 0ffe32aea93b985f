#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class ScrollView;
class UiRect;
}  // namespace engine

class BasicGridLayout;

/// What the looping lists share. A looper sits beside a scroll view whose pivot is at its left (or top) and whose
/// content is a BasicGridLayout. Cards that leave the view on one side are moved to the other end of the row, one
/// period (the "margin") away.
class ScrollLooper : public engine::Component, public engine::IDragHandler {
public:
    /// The object's own by default.
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<BasicGridLayout> gridLayout;
    bool autoInitOnAwake = false;
    float scrollMaxDistanceToClickElement = 50.0f;

    static void Describe(engine::Schema<ScrollLooper>& schema);

    /// The set-up, which takes a few frames, has finished.
    bool ScrollerInit() const { return m_scrollerInit; }
    float XMargin() const { return m_margin; }
    /// Null without a scroll view or content.
    engine::UiRect* Content() const;
    int ContentChildCount() const;
    /// Null for an index out of range.
    engine::Transform* GetContentChild(int index) const;

    /// Wraps the cards that have left the view.
    virtual void UpdateScrollLooper() = 0;
    void OnScroll(engine::Vec2 position);
    void LimitScroll();

protected:
    /// Forgets the last set-up and runs another, after activating the object. False when it stays inactive.
    bool StartSetUp(engine::Routine setUp);
    /// False when there is no scroll view with content and a grid.
    bool TakeScrollView();
    /// False when there are none.
    bool CollectItems();
    float MeasureMargin() const;
    /// 0 for a horizontal list, 1 for a vertical one.
    int Axis() const;
    /// Along the axis; that of the root object unless a `reference` is given.
    float ViewSize(const engine::UiRect* reference) const;
    /// For a vertical list the elements count from the end.
    engine::Transform* Element(int index) const;
    void SetContentAlongAxis(float anchoredPosition);

    /// Whether the row is at least `views` times as long as the view. A column always is.
    bool IsLongEnough(float views, float viewSize) const;
    // The three ways a row can end up.
    void MakeEndless(float y);
    void MakeClamped(float viewSize, float endPadding);
    engine::Routine MakeFixedCR();
    /// Gives the layout two frames to settle before any card wraps.
    engine::Routine FinishSetUpCR(bool loops, engine::Callback<> onFinished);
    /// Has the scroll view move freely and report to the looper, or stop at its ends and report to nobody.
    void SetLooping(bool isLooping);

    /// A card wraps when it is more than `reach` of its own length out. False when the list is not set up.
    bool WrapItems(float reach);

    float m_margin = 0.0f;
    bool m_scrollerInit = false;
    bool m_scrollerPrepared = false;

private:
    std::vector<engine::Ref<engine::UiRect>> m_items;
    engine::RoutineHandle m_setUp;
};
