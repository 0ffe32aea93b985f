#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/// Scales its object for the screen's shape on its first frame with a camera, and on the first after the shape changes.
class ScaleObjectDependingOnRatio : public engine::Component {
public:
    float scaleInSmallRatio = 1.0f;
    float scaleInBigRatio = 1.0f;
    bool useThirdScaleForIphoneX = false;
    float scaleIphoneX = 1.0f;  ///< For tall screens.
    bool updateEachOnEnable = true;
    /// In every frame.
    bool updateValuesInGame = false;

    static void Describe(engine::Schema<ScaleObjectDependingOnRatio>& schema);

    void SetScale();

private:
    void OnWake() override;
    void OnEnable() override { m_isDue |= updateEachOnEnable; }
    void OnUpdate() override;

    bool m_isDue = true;
};

/// Scales its object for a tablet or a phone, when enabled and on the frame after.
class ScaleTransformDependingOnDevicePhysicSize : public engine::Component {
public:
    float tabletScale = 1.0f;
    float smartphoneScale = 1.0f;

    static void Describe(engine::Schema<ScaleTransformDependingOnDevicePhysicSize>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override;
};

/// Gives its object the multiplier as its scale on a tall screen, and scale 1 on any other.
class SpriteCorrectorIphoneX : public engine::Component {
public:
    float scaleMultiplier = 1.0f;

    static void Describe(engine::Schema<SpriteCorrectorIphoneX>& schema);

private:
    void OnEnable() override;
};

class UICanvasScaleIphoneXCorrector : public SpriteCorrectorIphoneX {};

/// Moves its object when it starts, and again when the screen changes shape, for an object that keeps its place: up to
/// 4:3 a screen is small, and up to just under 16:9 medium.
class SetInitialPositionDependingOnRatio : public engine::Component {
public:
    bool useLocalPosition = false;
    engine::Vec3 smallRatioStartPosition{0.0f};
    engine::Vec3 mediumRatioStartPosition{0.0f};
    engine::Vec3 bigRatioStartPosition{0.0f};

    static void Describe(engine::Schema<SetInitialPositionDependingOnRatio>& schema);

    void SetPosition();

private:
    void OnWake() override;
    void OnStart() override { SetPosition(); }
    void OnScreenResized();
};

namespace SL {

/// Scales its object once the child's choice of vehicle is known, and removes itself.
class SetScaleAccordingToScreenRatio : public engine::Component {
public:
    engine::Vec3 smallRatioScale{1.0f};
    engine::Vec3 bigRatioScale{1.0f};
    /// Applies while no work vehicle is chosen.
    float defaultCarMultiplier = 1.25f;

    static void Describe(engine::Schema<SetScaleAccordingToScreenRatio>& schema);

private:
    void OnStart() override { Start(SetScaleCR()); }
    engine::Routine SetScaleCR();
};

/// Sizes its object's box collider on the first frame after each enabling.
class SetColliderSizeDependingOnRatio : public engine::Component {
public:
    engine::Vec2 smallRatioSize{0.0f};
    engine::Vec2 bigRatioSize{0.0f};

    static void Describe(engine::Schema<SetColliderSizeDependingOnRatio>& schema);

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace SL
