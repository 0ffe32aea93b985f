#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/math/Affine.h"
#include "engine/math/Color.h"

namespace engine {

/// An orthographic view that fills the screen. It sees every z: depth only sorts.
/// Screen points are pixels from the bottom left, viewport points run from 0 to 1; their z is the distance from the
/// camera.
class Camera : public Component {
public:
    float size = 5.0f;  ///< Half the height of the view, in world units.
    /// Cameras draw from the lowest depth to the highest.
    float depth = 0.0f;
    /// Whether it paints `background` over what earlier cameras drew.
    bool clear = true;
    Color background{0.36f, 0.76f, 0.95f, 1.0f};
    LayerMask layers = LayerMask::All();

    static void Describe(Schema<Camera>& schema);

    /// The enabled camera tagged "MainCamera" that was enabled last, or null.
    static Camera* Main();
    /// The enabled cameras, in the order they were enabled.
    static std::span<Camera* const> All();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    /// The upright box around what the camera sees.
    Area VisibleRect() const;
    Affine ScreenToWorld() const;
    Affine WorldToScreen() const { return ScreenToWorld().Inverse(); }

    Vec3 ScreenToWorldPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec2 ScreenToWorldPoint(Vec2 point) const { return ScreenToWorldPoint(Vec3(point, 0.0f)); }
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreenPoint(Vec3(point, 0.0f)); }
    Vec2 ViewportToWorldPoint(Vec2 point) const { return ViewportToWorldPoint(Vec3(point, 0.0f)); }
    Vec2 WorldToViewportPoint(Vec2 point) const { return WorldToViewportPoint(Vec3(point, 0.0f)); }
    Vec2 ScreenToViewportPoint(Vec2 point) const;
    Vec2 ViewportToScreenPoint(Vec2 point) const;

    int WakeOrder() const override { return -50; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
