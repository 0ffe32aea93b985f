#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class Canvas;
}

/// Moves, and optionally sizes, its object's UI rect for the screen's shape: one that does so at its start does it
/// again whenever the shape changes.
class SetCanvasPositionDependingOnAspectRatio : public engine::Component {
public:
    bool setPositionAtStart = true;
    bool updateCanvasSize = false;
    engine::Vec2 smallRatioAnchoredPosition{0.0f};
    engine::Vec2 bigRatioAnchoredPosition{0.0f};
    engine::Vec2 smallRatioSize{0.0f};
    engine::Vec2 bigRatioSize{0.0f};

    static void Describe(engine::Schema<SetCanvasPositionDependingOnAspectRatio>& schema);

    void SetPosition();

private:
    void OnWake() override;
    void OnStart() override;
    void OnScreenResized();
};

/// Moves and sizes its object's UI rect when it starts, with a third pair of values for tall screens.
class SetRectTransformSizeDependingOnScreenRatio : public engine::Component {
public:
    /// Blends between the small and the big values.
    bool lerpBetweenValues = false;
    bool desactivateAfterStart = false;

    static void Describe(engine::Schema<SetRectTransformSizeDependingOnScreenRatio>& schema);

    void UpdateSize();

private:
    void OnStart() override;
    engine::Vec2 Choose(engine::Vec2 small, engine::Vec2 big, engine::Vec2 tall) const;

    engine::Vec2 m_smallRatioPosition{0.0f};
    engine::Vec2 m_smallRatioSize{0.0f};
    engine::Vec2 m_bigRatioPosition{0.0f};
    engine::Vec2 m_bigRatioSize{0.0f};
    engine::Vec2 m_iphoneXRatioPosition{0.0f};
    engine::Vec2 m_iphoneXRatioSize{0.0f};
};

/// Gives its object's UI rect other values on a tall screen.
class ReplaceRectTransformForIphoneX : public engine::Component {
public:
    bool setWhenEnablingObject = true;
    engine::Vec2 anchoredPos{0.0f};
    /// Left alone unless both sides are given.
    engine::Vec2 sizeDelta{0.0f};
    /// These follow a frame later, without their own lists.
    std::vector<engine::Ref<ReplaceRectTransformForIphoneX>> updateAfterThis;

    static void Describe(engine::Schema<ReplaceRectTransformForIphoneX>& schema);

    void SetValuesForIphoneX();

private:
    void OnEnable() override;
    engine::Routine UpdateOthersCR();
};

/// Shows one of two layouts when it starts, and sets whether the canvas scales by width (0) or by height (1).
class SwitchCanvasesDependingOnScreenRatio : public engine::Component {
public:
    /// The canvas of the root object when not set.
    engine::Ref<engine::Canvas> canvasScaler;
    float smallRatioScalerWidthHeight = 0.0f;
    float bigRatioScalerWidthHeight = 0.0f;
    engine::Ref<engine::SceneObject> smallRatioCanvas;
    engine::Ref<engine::SceneObject> bigRatioCanvas;

    static void Describe(engine::Schema<SwitchCanvasesDependingOnScreenRatio>& schema);

private:
    void OnStart() override;
};

/// The same by the screen's physical size.
class SwitchCanvasesDependingOnDevicePhysicSize : public engine::Component {
public:
    float tabletScalerWidthHeight = 0.0f;
    float smartphoneScalerWidthHeight = 0.0f;
    engine::Ref<engine::SceneObject> tabletCanvas;
    engine::Ref<engine::SceneObject> smartphoneCanvas;

    static void Describe(engine::Schema<SwitchCanvasesDependingOnDevicePhysicSize>& schema);

private:
    void OnStart() override;
};

/// Colours its object's image when it starts.
class SetImageColorDependingOnDevicePhysicsSize : public engine::Component {
public:
    engine::Color smallDeviceColor;  ///< For tablets, despite its name.
    engine::Color bigDeviceColor;

    static void Describe(engine::Schema<SetImageColorDependingOnDevicePhysicsSize>& schema);

private:
    void OnStart() override;
};

/// Has the main camera draw its object's canvas, unless that has a camera.
class SetMainCameraAsScreenSpaceCameraCanvas : public engine::Component {
private:
    void OnEnable() override;
};
