#pragma once

#include "engine/core/Component.h"
#include "framework/functions/ScreenInfo.h"

namespace SL {

/// Stretches a picture or a UI rect over the view: on the first frame after each enabling, and when the window changes.
class FillScreenspace : public engine::Component {
public:
    using BoundPosition = PW::Functions::ScreenInfo::BoundPosition;

    bool fillScreenAtStart = true;
    bool scaleWidth = true;
    bool scaleHeight = true;
    /// Small-ratio screens go by the two flags below.
    bool useDifferentsDependingOnRatio = false;
    bool scaleWidthSmallRatio = true;
    bool scaleHeightSmallRatio = true;
    /// The point of the picture that goes to the percentages below.
    BoundPosition pivot = BoundPosition::center;
    float xPosInPorcentage = 0.0f;
    float yPosInPorcentage = 0.0f;

    static void Describe(engine::Schema<FillScreenspace>& schema);

    void FillScreenRect();
    /// With one side filled, the picture keeps its proportions.
    void FillScreenTrans(BoundPosition boundsPivot, const engine::Bounds& bounds, float xPos, float yPos,
                         bool fillWidth, bool fillHeight, bool recalculateBounds);
    /// A side that is not filled keeps its scale.
    void FillScreenTrans(bool recenter, bool fillWidth, bool fillHeight);

private:
    void OnWake() override;
    void OnUpdate() override;

    void Fill();
    std::optional<engine::Vec2> FillingScale() const;
};

}  // namespace SL
