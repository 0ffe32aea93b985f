#include "engine/ui/RawImage.h"

#include "engine/core/Core.h"
#include "engine/render/DrawList.h"

namespace engine {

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
    m_quad.Clear();
    m_quad.AddQuad(area, uv);
    list.DrawMesh(m_quad, placement, tint, m_texture.get());
}

}  // namespace engine

ENGINE_TYPE(engine::RawImage);
