#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/// Places and scales its object by percentages of the view, with values for three bands of screen shapes.
/// All instances share one measure of the view, which is taken anew when one of them wakes or the window changes.
class ScaleAndPlaceInScreenSpace : public engine::Component {
public:
    enum class ScreenRatio { Small, Medium, Big };
    enum class RendererType { BitmapRenderer, VectorRenderer };

    /// Counts only without `autoUpdate`.
    bool updateWhenEnabled = true;
    /// Follows changes of the percentages.
    bool autoUpdate = true;
    bool updateWhenCameraParamsChanges = true;
    float smallToMediumRatioThreshold = 1.55f;
    float mediumToBigRatioThreshold = 2.0f;
    RendererType rendererType = RendererType::BitmapRenderer;

    bool place = false;
    /// A band without its own pair takes the medium one.
    bool useCustomSmallRatioPosition = false;
    bool useCustomBigRatioPosition = false;
    float xPositionSmall = 50.0f, yPositionSmall = 50.0f;
    float xPositionMed = 50.0f, yPositionMed = 50.0f;
    float xPositionBig = 50.0f, yPositionBig = 50.0f;
    engine::Callback<> OnPositionUpdateComplete;

    bool scale = false;
    /// Which sides follow their percentage. With one, the object keeps its proportions.
    bool scaleX = false;
    bool scaleY = true;
    bool useCustomSmallRatioScale = false;
    bool useCustomBigRatioScale = false;
    float xScaleSmall = 10.0f, yScaleSmall = 10.0f;
    float xScaleMedium = 10.0f, yScaleMedium = 10.0f;
    float xScaleBig = 10.0f, yScaleBig = 10.0f;
    engine::Callback<> OnScaleScaleComplete;

    static void Describe(engine::Schema<ScaleAndPlaceInScreenSpace>& schema);

    static float GetAspectRatio(bool forceRecalculate = false);
    void AssignAspectRatio(bool forceAspectRatioCalculation = false);
    ScreenRatio CurrenRatio() const { return m_currentScreenRatio; }

    void CopyFrom(const ScaleAndPlaceInScreenSpace& other, bool copyGeneral, bool copyPlace, bool copyScale);

    void UpdatePosition();
    void UpdateScale();
    void UpdateScale(float x, float y);
    /// The scale for those percentages, or (0, 0, 1) when there is none. Leaves the object at scale 1.
    engine::Vec3 GetScale(float x, float y);
    engine::Vec3 GetScale();

    float GetXPosition() const { return PositionPair().x; }
    float GetYPosition() const { return PositionPair().y; }
    float GetXScalePercent() const { return ScalePair().x; }
    float GetYScalePercent() const { return ScalePair().y; }

    void SetXPosition(float value) { SetXPosition(value, value, value); }
    void SetYPosition(float value) { SetYPosition(value, value, value); }
    void SetXScalePercent(float value) { SetXScalePercent(value, value, value); }
    void SetYScalePercent(float value) { SetYScalePercent(value, value, value); }
    void SetXPosition(float value, float smallRatioValue, float bigRatioValue);
    void SetYPosition(float value, float smallRatioValue, float bigRatioValue);
    void SetXScalePercent(float value, float smallRatioValue, float bigRatioValue);
    void SetYScalePercent(float value, float smallRatioValue, float bigRatioValue);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnScreenResized();

    void FollowCamera();
    engine::Vec2 PositionPair() const;
    engine::Vec2 ScalePair() const;

    ScreenRatio m_currentScreenRatio = ScreenRatio::Medium;
    engine::Vec2 m_size{0.0f};
    std::optional<engine::Vec2> m_lastPosition;
    std::optional<engine::Vec2> m_lastScale;
    engine::Vec2 m_lastCamPos{0.0f};
    float m_lastOrtoSize = 0.0f;
};
