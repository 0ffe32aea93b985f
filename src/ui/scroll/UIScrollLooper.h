#pragma once

#include "ui/scroll/ScrollLooper.h"

class UIScrollLooperArrowsCanvas;

/// A row or column that loops when it is two views long, stops at its ends when it is longer than one, and otherwise
/// stands still in the middle. A press on a card that became a tiny drag still clicks the card.
class UIScrollLooper : public ScrollLooper {
public:
    /// What counts as the view; the canvas by default.
    engine::Ref<engine::UiRect> root;
    engine::Ref<UIScrollLooperArrowsCanvas> arrowCanvas;
    /// Where across the list the looper anchors its own rect.
    float anchoredPosOffset = 0.5f;
    /// Follows a quarter of the content's movement.
    engine::Ref<engine::Transform> objectToScrollToo;

    static void Describe(engine::Schema<UIScrollLooper>& schema);

    /// `onFinished` is not called for an empty list.
    void InitScroller(engine::Callback<> onFinished = {});
    void ResetStartPositionValues();
    void UpdateScrollLooper() override;
    void EnableScroll(bool enable);
    bool isScrollEnabled() const;

    // These move the content's local position along the list.
    void SmoothScrollToLocalPosition(float pos, float time);
    void SmoothScrollToElement(int index, float time, bool timeDependsOnDistance, float distanceMultiplier);
    void SetPositionToElement(int elementIndex);
    void SetToLocalPosition(float localPos);

    void OnBeginDrag(const engine::PointerEvent& event) override { m_startPos = event.position; }
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void OnStart() override;
    engine::Routine InitScrollerCR(engine::Callback<> onFinished);
    /// Has the parallax go on from where the content is now.
    void RestartParallax();

    engine::Vec2 m_startPos{0.0f};
    float m_oldPos = 0.0f;
};
