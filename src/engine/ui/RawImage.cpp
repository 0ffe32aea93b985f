/*
 * Paints a rect as a plain colour without a texture, as a picture when the whole texture shows,
 * and otherwise as a quad with its own texture coordinates. Positions and coordinates get their
 * corners in the same order, so they match by index.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Core.h"
#include "engine/render/DrawList.h"

ENGINE_TYPE(engine::RawImage);

namespace engine {
namespace {

void SetCorners(std::vector<Vec2>& corners, const Area& area) {
    corners = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

}  // namespace

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Inherit<Widget>()
        .Field("texture", &RawImage::m_texture)
        .Field("uv", &RawImage::uv)
        .Field("keepAspect", &RawImage::keepAspect);
}

void RawImage::Paint(DrawList& list, const Affine& placement, Color tint) {
    if (!m_texture) return list.DrawRect(LocalBounds(), placement, tint);
    const Area area = keepAspect ? AreaWithAspectOf(*m_texture) : LocalBounds();
    if (uv == Area{Vec2(0.0f), Vec2(1.0f)}) return list.DrawPicture(*m_texture, area, placement, tint);
    SetCorners(m_quad.positions, area);
    SetCorners(m_quad.uvs, uv);
    // The indices suit whatever area or uv is set, so they are added once and kept.
    if (m_quad.triangles.empty()) m_quad.AddQuad(0, 1, 2, 3);
    list.DrawMesh(m_quad, placement, tint, m_texture.get());
}

}  // namespace engine
