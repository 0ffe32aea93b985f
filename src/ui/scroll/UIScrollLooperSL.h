#pragma once

#include "ui/scroll/ScrollLooper.h"

namespace SL {

/// A plain row that loops when it is at least as long as the view that shows it, which it measures again whenever the
/// screen takes another shape.
class UIScrollLooperSL : public ScrollLooper {
public:
    /// The content's anchored y after a reset.
    float yPos = 0.0f;

    static void Describe(engine::Schema<UIScrollLooperSL>& schema);

    /// `onFinished` is not called for an empty list.
    void InitScroller(engine::Callback<> onFinished = {});
    void ResetStartPositionValues();
    void UpdateScrollLooper() override { WrapItems(1.0f); }
    /// Takes note of the cards there are now.
    void UpdateNumberOfItem() { CollectItems(); }
    float GetTotalWidthElements() const { return MeasureMargin(); }
    void ClearScrollLimit();
    void SetToLocalPosition(float localXPos);

private:
    void OnWake() override;
    engine::Routine InitScrollerCR(engine::Callback<> onFinished);
    void OnScreenResized();
    engine::Routine RefitCR();

    /// The length of the scroll view's own viewport along the row.
    float ShownWidth() const;
    bool LoopsIn(float viewWidth) const { return viewWidth <= m_margin; }
    bool IsLooping() const;

    engine::RoutineHandle m_refit;
};

}  // namespace SL
