#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/backend/Batcher.h"
#include "engine/render/backend/RasterCache.h"

namespace engine {

/// Turns what renderers draw into triangles for the batcher.
class Painter final : public DrawList {
public:
    /// What a camera drew off screen in this frame.
    struct Capture {
        const Camera* camera;
        const Texture* texture;
        Area covered;  ///< In screen pixels.
    };

    Painter(RasterCache& rasters, Batcher& batcher) : m_rasters(rasters), m_batcher(batcher) {}

    void BeginView(const Affine& worldToPixels, Vec2 screenSize, std::span<const Capture> captures);
    /// The part of the world whose pictures are got ready before they come into view.
    Area NearbyRect() const;
    void PrefetchMask(const Picture& mask, const Affine& placement);
    /// While hidden, nothing is drawn: pictures are only got ready.
    void SetHidden(bool isHidden) { m_isHidden = isHidden; }

    void SetStyle(const DrawStyle& style) override;
    void PushClip(const Area& rect, const Affine& placement) override;
    void PopClip() override;
    void DrawPicture(const Picture& picture, const Affine& placement, Color tint) override;
    void DrawSliced(const Picture& picture, const Area& rect, const Borders& borders, float borderScale,
                    const Affine& placement, Color tint) override;
    void DrawPictureFan(const Picture& picture, const Area& rect, std::span<const Vec2> fan, const Affine& placement,
                        Color tint) override;
    void DrawRect(const Area& rect, const Affine& placement, Color color) override;
    void DrawMesh(const Mesh& mesh, const Affine& placement, Color tint, const Picture* texture) override;
    void DrawText(const TextLayout& text, const Affine& placement, Color color) override;
    void DrawCameraPicture(const Camera& camera, Color tint) override;
    Area VisibleRect() const override;

private:
    using Entry = RasterCache::Entry;
    using Form = RasterCache::Form;

    /// What all parts of one drawing call have in common.
    struct Shape {
        Affine toPixels;
        Area frame;   ///< In local units.
        Area bounds;  ///< In pixels.
        Vec4 color;   ///< Premultiplied.
        int shading = Batcher::kPlainShading;
    };

    bool Displaces() const { return m_shader && m_shader->Displaces(); }
    const Vec4* FindValue(std::string_view name) const;
    const Picture* FindTexture(std::string_view name) const;
    void GatherRecolorings();
    std::span<const Recoloring> RecoloringsOf(const Picture& picture);
    RasterCache::Request RequestFor(const Picture& picture, float pixelsPerUnit, Form form);
    RasterCache::Request MaskRequest(const Picture& mask, const Affine& toPixels) const;
    Shading ShadingFor(const Shape& shape);
    bool ApplyMask(Shading& shading);

    Shape Place(const Area& frame, const Affine& placement, Color tint) const;
    /// False when nothing of the shape would show.
    bool Prepare(Shape& shape);
    void Begin(const Shape& shape, const Texture* texture, bool isAtlasPage);
    void AddLayered(const Shape& shape, const RasterCache::Request& request);
    void AddRaster(const Shape& shape, const Entry* entry);
    void AddGrid(const Shape& shape, const Entry& entry);
    void AddCells(const Shape& shape, const Entry& entry, const Patch& patch);
    void AddPatch(const Shape& shape, const Entry& entry, const Affine& texelToLocal, const Patch& patch);
    void AddPatch(const Shape& shape, const Entry& entry, const Affine& texelToLocal, const Patch& patch,
                  const Area& part);
    void AddFringe(const Mesh& mesh, bool isMirrored);

    RasterCache& m_rasters;
    Batcher& m_batcher;

    Affine m_worldToPixels;
    Area m_nearby;
    std::vector<Area> m_clips;
    std::span<const Capture> m_captures;
    bool m_isHidden = false;

    DrawStyle m_style;
    const Shader* m_shader = nullptr;
    Color m_styleTint;
    Vec4 m_mainTiling{1.0f, 1.0f, 0.0f, 0.0f};
    std::vector<Recoloring> m_styleRecolorings;

    // Kept for their memory.
    std::vector<Recoloring> m_pictureRecolorings;
    std::vector<Recoloring> m_blackouts;
    Mesh m_mesh;
};

}  // namespace engine
