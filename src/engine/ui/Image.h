#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A picture stretched over its rect. A rect without a size takes the picture's size and pivot.
/// Without a picture it draws nothing, but still catches touches.
class Image : public Widget {
public:
    /// From where the picture is revealed as the fill grows.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

    /// The edges that do not stretch, in SVG units: left, bottom, right, top.
    Vec4 borders{0.0f};
    float borderScale = 1.0f;
    bool keepAspect = false;
    FillFrom fillFrom = FillFrom::Left;

    static void Describe(Schema<Image>& schema);

    const AssetRef<Picture>& Graphic() const { return m_graphic; }
    void SetGraphic(AssetRef<Picture> graphic);
    /// Gives the rect the picture's size and pivot.
    void SetNativeSize();

    /// The share of the picture that shows, in 0..1.
    float Fill() const { return m_fill; }
    void SetFill(float fill) { m_fill = Clamp01(fill); }

    void Paint(DrawList& list, const Affine& placement, Color tint) override;

private:
    void OnWake() override;

    AssetRef<Picture> m_graphic;
    float m_fill = 1.0f;
};

}  // namespace engine
