/*
 * Draws one picture in one of three ways: at its natural size, stretched to a size, or repeated
 * over it. LocalBounds works out the covered area, which the stretched and tiled ways both fill.
 * Placement adds the flips, so they reach the drawing through the transform and the bounds stay
 * unflipped.
 */
#include "engine/render/PictureRenderer.h"

#include "engine/content/Schema.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// Holds for each axis, so one call draws at most 128 * 128 tiles.
constexpr float kMaxTilesAcross = 128.0f;

}  // namespace

void PictureRenderer::Describe(Schema<PictureRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("flipX", &PictureRenderer::flipX)
        .Field("flipY", &PictureRenderer::flipY)
        .Field("size", &PictureRenderer::size)
        .Field("tiled", &PictureRenderer::tiled);
}

Affine PictureRenderer::Placement() const {
    // The flip stands on the right, so it mirrors about the pivot before the object's own
    // transform applies.
    return Renderer::Placement() * Affine::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

/// A size scales the frame about the pivot.
Area PictureRenderer::LocalBounds() const {
    if (!m_picture) return {};
    const Area& frame = m_picture->Frame();
    // An axis whose size is not above zero keeps its natural length: a frame of 2 by 1 with size
    // (4, 0) is stretched by (2, 1).
    const Vec2 stretch = glm::mix(Vec2(1.0f), size / frame.Size(), glm::greaterThan(size, Vec2(0.0f)));
    return {frame.min * stretch, frame.max * stretch};
}

void PictureRenderer::Draw(DrawList& list) {
    if (!m_picture) return;
    if (tiled) return DrawTiles(list);
    if (size == Vec2(0.0f)) return list.DrawPicture(*m_picture, Placement(), GetColor());
    list.DrawPicture(*m_picture, LocalBounds(), Placement(), GetColor());
}

/// The tiles stretch a little, so that a whole number of them fits.
void PictureRenderer::DrawTiles(DrawList& list) const {
    const Affine placement = Placement();
    const Area whole = LocalBounds();
    // An area 7 wide with a picture 3 wide gets round(2.33) = 2 tiles, each 3.5 wide.
    const Vec2 count = glm::max(glm::round(whole.Size() / m_picture->Size()), 1.0f);
    const Vec2 tile = whole.Size() / count;
    const Area visible = placement.Inverse().Enclose(list.VisibleRect());
    // Only tiles near the view are drawn. With ten tiles of width 2 starting at 0 and a view from
    // 5 to 9, first is 2 and end is 5. Since first is at most count - 1, the lower limit of end
    // never exceeds its upper one.
    const Vec2 first = glm::clamp(glm::floor((visible.min - whole.min) / tile), Vec2(0.0f), count - 1.0f);
    const Vec2 end =
        glm::clamp(glm::ceil((visible.max - whole.min) / tile), first + 1.0f, glm::min(count, first + kMaxTilesAcross));
    for (int row = ToInt(first.y); row < ToInt(end.y); ++row) {
        for (int column = ToInt(first.x); column < ToInt(end.x); ++column) {
            const Vec2 index(column, row);
            list.DrawPicture(*m_picture, {whole.min + tile * index, whole.min + tile * (index + 1.0f)}, placement,
                             GetColor());
        }
    }
}

}  // namespace engine
