#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// What sprite and vector renderers have in common: one picture around the object's position.
class PictureRenderer : public Renderer {
public:
    bool flipX = false;
    bool flipY = false;
    /// In local units. Where it is not zero, the picture is stretched to it, or with `tiled` repeated over it.
    Vec2 size{0.0f};
    bool tiled = false;

    static void Describe(Schema<PictureRenderer>& schema);

    const AssetRef<Picture>& GetPicture() const { return m_picture; }
    void SetPicture(AssetRef<Picture> picture) { m_picture = std::move(picture); }

    Affine Placement() const override;
    Area LocalBounds() const override;
    void Draw(DrawList& list) override;

protected:
    AssetRef<Picture> m_picture;

private:
    void DrawTiles(DrawList& list) const;
};

}  // namespace engine
