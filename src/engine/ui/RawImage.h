#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A texture over its rect, which may repeat and scroll; without one, a plain colour.
class RawImage : public Widget {
public:
    /// The part of the texture that covers the rect. Beyond 0..1 it repeats.
    Area uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    bool keepAspect = false;

    static void Describe(Schema<RawImage>& schema);

    const AssetRef<Picture>& Texture() const { return m_texture; }
    void SetTexture(AssetRef<Picture> texture) { m_texture = std::move(texture); }

    void Paint(DrawList& list, const Affine& placement, Color tint) override;

private:
    AssetRef<Picture> m_texture;
    Mesh m_quad;
};

}  // namespace engine
