#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class UiRect;

/// Draws the widgets on and below its object, parents first, and finds them under a finger.
/// A canvas inside another keeps its place and size and only draws at its own sorting order.
/// Among canvases of one order, the one enabled last is on top.
class Canvas : public Renderer {
public:
    enum class Mode {
        Overlay,  ///< Fills the screen above all cameras; its world units are pixels.
        Camera,   ///< Fills a camera's view and sorts among that camera's renderers.
        World,    ///< Stands where its transform puts it.
    };

    static void Describe(Schema<Canvas>& schema);

    Camera* GetCamera() const { return m_camera; }
    /// Also turns an overlay into a camera canvas.
    void SetCamera(Camera* camera);
    /// 0 keeps the reference width, 1 the reference height. Without a match, all of the reference size stays in view.
    void SetMatch(float match);
    void SetOrder(int order) { SetSortingOrder(order); }
    /// Promises that the widgets leave nothing of the screen uncovered, which spares drawing what is behind them.
    void SetOpaque(bool isOpaque) { m_isOpaque = isOpaque; }
    /// Pixels to one canvas unit.
    float ScaleFactor() const;

    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    /// Appends the objects whose widgets catch a touch at that screen point, back to front.
    void CollectHits(Vec2 point, std::vector<SceneObject*>& hits) const;
    /// Lays the canvas over the screen or its camera's view. It does so by itself before each frame is drawn.
    void Fit();

    Area LocalBounds() const override;
    void Draw(DrawList& list) override;
    bool IsOverlay() const override { return ViewCamera() == nullptr; }
    bool IsDrawnBy(const Camera& camera) const override;
    bool HidesAllBelow() const override { return m_isOpaque && IsOverlay(); }
    int TieBreak() const override { return m_showingSerial; }
    int WakeOrder() const override { return -25; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Null for an overlay.
    const Camera* ViewCamera() const;

    Mode m_mode = Mode::Overlay;
    Ref<Camera> m_camera;
    Vec2 m_referenceSize{1920.0f, 1080.0f};
    std::optional<float> m_match;
    Ref<UiRect> m_rect;
    Ref<Canvas> m_outer;
    int m_showingSerial = 0;
    bool m_isOpaque = false;
};

}  // namespace engine
