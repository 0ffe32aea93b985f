#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class PictureRenderer;
}

/// Scales its object to a percentage of the view, with another pair of percentages for small-ratio screens. One that
/// does not follow the view in game scales again when the screen changes shape.
class ScaleObjectInScreenSpace : public engine::Component {
public:
    /// Which sides follow their percentage. With one, the object keeps its proportions.
    bool scaleX = false;
    bool scaleY = false;
    float xProportion = 50.0f;
    float yProportion = 50.0f;
    float smallRatioXProportion = 50.0f;
    float smallRatioYProportion = 50.0f;
    /// Makes the small-ratio pair the same as the other when the component wakes.
    bool setSmallProportionEqualToDefaultProportion = false;
    /// Goes on following the percentages and the camera's zoom.
    bool updateValuesInGame = false;
    bool useRandomRange = false;
    float plusMinusRange = 5.0f;  ///< Percentage points.
    bool useIphoneXSpecialMultiplier = false;
    float iphoneXScaleMultiplier = 1.0f;  ///< For tall screens.
    bool useSpecialScaleMultiplier = false;
    float specialScaleMultiplier = 1.0f;
    bool isMeshRenderer = false;
    bool useCustomSpriteRenderer = false;
    engine::Ref<engine::PictureRenderer> customRenderer;
    bool firstUpdateDone = false;

    static void Describe(engine::Schema<ScaleObjectInScreenSpace>& schema);

    /// For every screen.
    void SetXProportion(float value) { xProportion = smallRatioXProportion = value; }
    void SetYProportion(float value) { yProportion = smallRatioYProportion = value; }
    /// For the screen as it was last measured.
    float GetXProportion() const { return m_useSmallRatioProportion ? smallRatioXProportion : xProportion; }
    float GetYProportion() const { return m_useSmallRatioProportion ? smallRatioYProportion : yProportion; }
    /// False when there is no camera, or nothing with a size to scale.
    bool UpdateScale();

private:
    /// All that a scaling depends on.
    struct Inputs {
        bool scaleX = false;
        bool scaleY = false;
        engine::Vec2 proportions{0.0f};
        engine::Vec2 viewSize{0.0f};

        bool operator==(const Inputs&) const = default;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnScreenResized();

    engine::Vec2 MeasureSize();
    engine::Vec2 DrawPercentages() const;
    engine::Vec2 Multipliers() const;

    Inputs m_lastInputs;
    int m_triedTimes = 0;
    bool m_useSmallRatioProportion = false;
    /// It has scaled its object and switched itself off.
    bool m_isIdle = false;
};
