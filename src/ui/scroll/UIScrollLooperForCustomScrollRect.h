#pragma once

#include "ui/scroll/ScrollLooper.h"

namespace PW::Modular {
class TransformRefVariable;
}
class UIScrollLooperArrowsCanvas;

/// A row on a CustomScrollRect that loops from 1.6 views on, and draws parallax layers along.
class UIScrollLooperForCustomScrollRect : public ScrollLooper {
public:
    struct ParallaxTransform {
        engine::AssetRef<PW::Modular::TransformRefVariable> transformRef;
        float parallaxFactor = 0.0f;
        /// Otherwise it is a world object, whose units are a hundred times as large.
        bool isRectTransform = false;
        float oldXPos = 0.0f;

        static void Describe(engine::Schema<ParallaxTransform>& schema);
    };

    /// What counts as the view; the canvas by default.
    engine::Ref<engine::UiRect> canvasRectTransform;
    engine::Ref<UIScrollLooperArrowsCanvas> arrowCanvas;
    /// The content's anchored y after a reset.
    float yPos = 0.0f;
    /// Where in the view SmoothScrollToElement brings the element.
    float autoMovePositionCenterOffset = 0.0f;
    std::vector<ParallaxTransform> parallaxLayers;

    UIScrollLooperForCustomScrollRect() { scrollMaxDistanceToClickElement = 30.0f; }
    static void Describe(engine::Schema<UIScrollLooperForCustomScrollRect>& schema);

    /// `onFinished` is not called for an empty list.
    void InitScroller(engine::Callback<> onFinished = {});
    void ResetStartPositionValues();
    void UpdateScrollLooper() override;
    /// Only while the list loops.
    void SmoothScrollToElement(int index, float time);
    /// The drag under way has moved the list too far to count as a click.
    bool IsClickCancelled() const { return m_cancelClick; }

    // This game reports nothing about which cards have been seen.
    void PopulateNotSeenThumbnails() {}
    void CheckAndLogImpressionsForNotSeenThumbnails() {}

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

private:
    void OnWake() override;
    engine::Routine InitScrollerAsync(engine::Callback<> onFinished);
    void MoveParallaxLayers();

    std::optional<engine::Vec3> m_startPos;
    bool m_cancelClick = false;
};
