#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class PlaceObjectInScreenSpace;
class ScaleObjectInScreenSpace;

namespace engine {
class Camera;
}

/// Sizes the camera of its object for the screen's shape when it starts, and again whenever the shape changes.
class SetCameraSizeDependingOnScreenRatio : public engine::Component {
public:
    enum class CurrentRatioType { Small, Medium, Big };

    /// A size for one particular shape.
    struct ScreenConfig {
        std::string deviceName;
        engine::Vec2 screen{0.0f};  ///< Only the ratio counts.
        float orthoSize = 0.0f;

        static void Describe(engine::Schema<ScreenConfig>& schema);
    };

    float ortographicSizeSmallRatio = 12.0f;
    float ortographicSizeBigRatio = 12.0f;
    bool useThirdSizeForIphoneX = false;
    float iphoneXRatio = 12.0f;  ///< The size for tall screens.
    /// Blends between the sizes, and ignores the special cases.
    bool lerpBetweenRatios = false;
    std::vector<ScreenConfig> specialCases;
    CurrentRatioType currentUsingRatio = CurrentRatioType::Medium;

    static void Describe(engine::Schema<SetCameraSizeDependingOnScreenRatio>& schema);

    void SetCameraSize();

private:
    void OnWake() override;
    void OnStart() override { SetCameraSize(); }
    void OnScreenResized();
    float BlendedSize() const;
    float ChosenSize() const;
};

/// On its first frames, sizes and moves the camera of its object, and has the listed objects follow.
class SetCameraSizeAndPositionDependingOnDevicePhysicalSize : public engine::Component {
public:
    float smartphoneSize = 1.0f;
    float tabletSize = 1.0f;
    engine::Vec3 smartphonePosition{0.0f};
    engine::Vec3 tabletPosition{0.0f};
    std::vector<engine::Ref<PlaceObjectInScreenSpace>> placers;
    std::vector<engine::Ref<ScaleObjectInScreenSpace>> scalers;
    bool isSmartphone = false;

    static void Describe(engine::Schema<SetCameraSizeAndPositionDependingOnDevicePhysicalSize>& schema);

    /// These two take only screens of 16:9 and wider for smartphones.
    float GetCamOrtographicSize();
    engine::Vec3 GetCamWorldPosition();
    void PlaceAndScaleScreenDependingGraphics();

private:
    void OnUpdate() override;

    int m_numberOfUpdates = 0;
};

namespace SL {

/// Sizes the camera of its object when it starts, and again whenever the screen changes shape.
class ChangeCameraSizeOnRatioSL : public engine::Component {
public:
    float bigRatioSize = 7.7f;
    float smallRatioSize = 10.0f;
    /// On a small-ratio screen, the crane and the plain truck get `specialGrueSize`.
    bool useBigCarsSpecialSize = true;
    float specialGrueSize = 9.0f;

    static void Describe(engine::Schema<ChangeCameraSizeOnRatioSL>& schema);

    void SetCameraSize();

private:
    void OnWake() override;
    void OnStart() override { SetCameraSize(); }
    void OnScreenResized();
};

/// Zooms the camera of its object with the main one, and scales its first child along.
class CopyMainCameraSize : public engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Camera> m_camera;
    float m_startSize = 0.0f;
    engine::Vec3 m_childStartScale{1.0f};
};

}  // namespace SL
