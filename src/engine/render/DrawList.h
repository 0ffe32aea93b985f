#pragma once

#include <span>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/render/Picture.h"

namespace engine {

class Camera;
class Material;
class TextLayout;
class ValueBlock;
struct Mesh;

/// How the next shapes are shaded. What it points to must live until the style is replaced.
struct DrawStyle {
    const Material* material = nullptr;
    const ValueBlock* values = nullptr;
    std::span<const ColorSubstitution> substitutions;

    /// Shapes show only where this picture is opaque, or with `invertMask` only where it is not.
    const Picture* mask = nullptr;
    Affine maskPlacement;
    bool invertMask = false;
};

/// The widths of the edges of a picture that do not stretch.
struct Borders {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// What renderers draw into, back to front. A `placement` leads to the world; for an overlay, to screen pixels from
/// the bottom left. Colours have straight alpha. Whatever is off screen or invisible costs next to nothing.
class DrawList {
public:
    /// Starts as the style of the renderer that is drawing.
    virtual void SetStyle(const DrawStyle& style) = 0;
    /// Cuts off what lies outside the upright box around the placed rectangle, until `PopClip`. Clips nest.
    virtual void PushClip(const Area& rect, const Affine& placement) = 0;
    virtual void PopClip() = 0;

    /// The picture around its pivot, in world units.
    virtual void DrawPicture(const Picture& picture, const Affine& placement, Color tint) = 0;
    /// The picture stretched over a rectangle.
    void DrawPicture(const Picture& picture, const Area& rect, const Affine& placement, Color tint) {
        DrawPicture(picture, placement * Affine::Fit(picture.Frame(), rect), tint);
    }
    /// Only the middle stretches. `borders` are in SVG units, each of which is `borderScale` wide in `rect`.
    virtual void DrawSliced(const Picture& picture, const Area& rect, const Borders& borders, float borderScale,
                            const Affine& placement, Color tint) = 0;
    /// A part of the stretched picture: a triangle fan around its first point, from (0, 0) to (1, 1) across `rect`.
    virtual void DrawPictureFan(const Picture& picture, const Area& rect, std::span<const Vec2> fan,
                                const Affine& placement, Color tint) = 0;
    virtual void DrawRect(const Area& rect, const Affine& placement, Color color) = 0;
    /// The texture repeats. Without one the style's `_MainTex` is used, if any.
    virtual void DrawMesh(const Mesh& mesh, const Affine& placement, Color tint, const Picture* texture = nullptr) = 0;
    virtual void DrawText(const TextLayout& text, const Affine& placement, Color color) = 0;
    /// What a camera with a `CameraPicture` saw in this frame, where it saw it.
    virtual void DrawCameraPicture(const Camera& camera, Color tint) = 0;

    /// The part of the world that is being drawn.
    virtual Area VisibleRect() const = 0;

protected:
    ~DrawList() = default;
};

}  // namespace engine
