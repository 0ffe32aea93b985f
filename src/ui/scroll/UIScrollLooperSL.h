#pragma once

#include "ui/scroll/ScrollLooper.h"

namespace SL {

/// A plain row that loops when it is at least one view long.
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
};

}  // namespace SL
