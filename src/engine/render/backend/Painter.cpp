/*
 * Turns pictures, text, meshes and camera captures into triangles for the batcher. A draw call
 * places its shape, lets Prepare decide whether to go on, fetches a raster from the cache, then
 * calls Begin and adds vertices. Pictures, slices and glyphs mostly end in AddPatch, which cuts
 * quads and matches them to texels; fans and rectangles go through DrawMesh. Vertex numbers
 * restart at Begin, so geometry must follow the Begin it belongs to. A raster that the cache does
 * not hand out leaves its shape undrawn.
 */
#include "engine/render/backend/Painter.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/TextLayout.h"
#include "engine/render/ValueBlock.h"

namespace engine {
namespace {

constexpr std::array<Vec2, 4> kUnitCorners{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
constexpr std::uint32_t kWhiteRgb = 0xFFFFFF;
/// Cells along each side of a picture that a shader bends.
constexpr int kBendCells = 8;

Vec4 Premultiplied(Color color) {
    // Half-transparent red, (1, 0, 0, 0.5), becomes (0.5, 0, 0, 0.5).
    return Vec4(color.r, color.g, color.b, 1.0f) * color.a;
}
Vec4 ToVector(Pixel pixel) {
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f;
}

Pixel ToPixel(const Vec4& color) {
    // The added half rounds to the nearest byte, as the conversion cuts off the fraction: 0.5
    // gives 127.5, then 128.
    const glm::u8vec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Vec2 PointIn(const Area& area, Vec2 share) {
    return glm::mix(area.min, area.max, share);
}
Vec2 ShareOf(const Area& area, Vec2 point) {
    // The lower limit keeps an area without width or height from dividing by zero.
    return (point - area.min) / glm::max(area.Size(), Vec2(1e-6f));
}
Area Grown(const Area& area, float margin) {
    return {area.min - margin, area.max + margin};
}
Area Within(const Area& area, const Area& limits) {
    // An area wholly outside the limits collapses onto their edge with no size, which AddPatch
    // takes as nothing to draw.
    return {limits.ClosestPoint(area.min), limits.ClosestPoint(area.max)};
}

bool IsUpright(const Affine& placement) {
    // Compares the slanting terms with the straight ones, so scale does not matter. Mirrored and
    // stretched placements count as upright; a quarter turn does not.
    return std::abs(placement.x.y) + std::abs(placement.y.x) <
           1e-4f * (std::abs(placement.x.x) + std::abs(placement.y.y));
}

/// The texels to cover with geometry: the content and the inner half of its clear border, over which its edge fades.
Area Drawable(const Raster& raster) {
    return Grown(raster.content, 0.5f);
}

Vec2 UvOf(const Mesh& mesh, const Area& box, std::size_t index) {
    return mesh.uvs.empty() ? ShareOf(box, mesh.positions[index]) : mesh.uvs[index];
}

/// How much of a mesh's surface one repeat of its texture covers, in square units.
float SurfacePerRepeat(const Mesh& mesh, const Area& box) {
    // Twice the triangle's area, which cancels out in the quotient. A 4 by 2 quad with uvs from 0
    // to 1 gives 16 / 2 = 8 square units per repeat.
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) { return std::abs(Affine{b - a, c - a}.Determinant()); };
    float surface = 0.0f;
    float repeats = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        surface += area(mesh.positions[a], mesh.positions[b], mesh.positions[c]);
        repeats += area(UvOf(mesh, box, a), UvOf(mesh, box, b), UvOf(mesh, box, c));
    }
    // Zero when the uvs span no area.
    return repeats > 0.0f ? surface / repeats : 0.0f;
}

}  // namespace

void Painter::DrawPicture(const Picture& picture, const Affine& placement, Color tint) {
    // Tiled or shifted pictures go through DrawMesh, which asks for a repeating raster; the
    // patches used below map each texel once.
    if (m_mainTiling != ValueBlock::kUntiled)
        return DrawPictureFan(picture, picture.Frame(), kUnitCorners, placement, tint);

    Shape shape = Place(picture.Frame(), placement, tint);
    const Form form = Displaces() ? Form::Intact : Form::Patches;
    const RasterCache::Request request = RequestFor(picture, shape.toPixels.MaxScale(), form);
    // While a recoloured raster is fleeting, layers from a fixed set replace it, so that changing
    // colours do not each need a raster of their own.
    const bool isFading = !request.recolorings.empty() && !m_shader && m_rasters.IsFleeting(request);
    if (!Prepare(shape)) {
        // Shapes that are not drawn but lie nearby have their raster asked for early. A fading one
        // is left out, as it would not use that raster.
        if (!isFading && shape.bounds.Overlaps(m_nearby)) m_rasters.Prefetch(request);
    } else if (isFading) {
        AddLayered(shape, request);
    } else {
        AddRaster(shape, m_rasters.Get(request));
    }
}

/// Gives the look of any substituted colours from a fixed set of rasters: the drawing with those colours blacked out,
/// then for each of them the places where it shows, tinted and added on top.
void Painter::AddLayered(const Shape& shape, const RasterCache::Request& request) {
    m_blackouts.clear();
    for (const Recoloring& pair : request.recolorings) m_blackouts.push_back({pair.from, 0});
    AddRaster(shape, m_rasters.Get({request.picture, request.pixelsPerUnit, m_blackouts}));

    for (const Recoloring& pair : request.recolorings) {
        const Recoloring highlight[] = {{pair.from, kWhiteRgb}};
        const Color color = Color::Hex(pair.to);
        Shape layer = shape;
        // With zero alpha the layer hides nothing and only adds. For 0xFF8000, white texels add
        // (1, 0.5, 0) over the blacked-out ones, whose alpha stays.
        layer.color *= Vec4(color.r, color.g, color.b, 0.0f);
        AddRaster(layer, m_rasters.Get({.picture = request.picture,
                                        .pixelsPerUnit = request.pixelsPerUnit,
                                        .recolorings = highlight,
                                        .blackenOthers = true}));
    }
}

void Painter::AddRaster(const Shape& shape, const Entry* entry) {
    if (!entry) return;
    // Bending needs vertices inside the picture, which patches do not have.
    if (Displaces()) return AddGrid(shape, *entry);

    const Raster& raster = entry->raster;
    const bool isUpright = IsUpright(shape.toPixels);
    // Without patches, or when turned and not compact, the whole raster is drawn as a single quad.
    if (raster.patches.empty() || !(isUpright || raster.isCompact)) {
        Begin(shape, entry->texture, entry->page);
        return AddPatch(shape, *entry, raster.texelToLocal, {Drawable(raster)});
    }
    // Flat patches go first in a shape without texture, then the textured ones, so the batch does
    // not switch with each patch.
    for (const bool isFlat : {true, false}) {
        if (std::ranges::count(raster.patches, isFlat, &Patch::isFlat) == 0) continue;
        Begin(shape, isFlat ? nullptr : entry->texture, !isFlat && entry->page);
        for (const Patch& patch : raster.patches) {
            if (patch.isFlat != isFlat) continue;
            isUpright ? AddPatch(shape, *entry, raster.texelToLocal, patch) : AddCells(shape, *entry, patch);
        }
    }
}

/// Turned patches would show pinholes where a corner of one lies on the side of another; their cells meet corner to
/// corner.
void Painter::AddCells(const Shape& shape, const Entry& entry, const Patch& patch) {
    constexpr float kSide = Patch::kCellSide;
    // Rounded up, so a patch 2.5 cells wide gets three columns. AddPatch cuts the last one back to
    // the patch.
    const glm::ivec2 count(glm::ceil(patch.texels.Size() / kSide));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = patch.texels.min + Vec2(column, row) * kSide;
            AddPatch(shape, entry, entry.raster.texelToLocal, patch, {corner, corner + kSide});
        }
    }
}

void Painter::AddGrid(const Shape& shape, const Entry& entry) {
    const Area texels = Drawable(entry.raster);
    Begin(shape, entry.texture, entry.page);
    for (int row = 0; row <= kBendCells; ++row) {
        for (int column = 0; column <= kBendCells; ++column) {
            const int corner = m_batcher.VertexCount();
            const Vec2 texel = PointIn(texels, Vec2(column, row) / static_cast<float>(kBendCells));
            const Vec2 local = entry.raster.texelToLocal.Point(texel);
            m_batcher.AddVertex({shape.toPixels.Point(local), entry.texelToUv.Point(texel), ShareOf(shape.frame, local),
                                 ToPixel(shape.color)});
            // A row holds nine vertices, so the one below is nine back. At row 1, column 1 the
            // corner is 10 and the quad is 10, 9, 0, 1.
            if (row > 0 && column > 0)
                m_batcher.AddQuad(corner, corner - 1, corner - kBendCells - 2, corner - kBendCells - 1);
        }
    }
}

void Painter::AddPatch(const Shape& shape, const Entry& entry, const Affine& texelToLocal, const Patch& patch) {
    // Cutting an upright quad to the view is much cheaper here than in the driver.
    const bool mayCut = IsUpright(shape.toPixels) && !Displaces();
    const Affine texelToPixels = shape.toPixels * texelToLocal;
    // Rejects zero, infinite and NaN determinants, which the inverse below could not handle. A
    // slice squeezed to no width ends here.
    if (!std::isnormal(texelToPixels.Determinant())) return;
    AddPatch(shape, entry, texelToLocal, patch,
             mayCut ? texelToPixels.Inverse().Enclose(m_clips.back()) : patch.texels);
}

/// An upright picture ends hard at its frame, so that tiles meet without a seam; a turned one fades out there.
void Painter::AddPatch(const Shape& shape, const Entry& entry, const Affine& texelToLocal, const Patch& patch,
                       const Area& part) {
    const Area full{Vec2(0.0f), entry.raster.fullSize};
    const bool endsHard = IsUpright(shape.toPixels);
    const Area texels = Within(patch.texels, endsHard ? Within(Drawable(entry.raster), full) : Drawable(entry.raster));
    const Area shown = Within(texels, part);
    if (shown.Size().x <= 0.0f || shown.Size().y <= 0.0f) return;
    // Keeps samples half a texel inside the frame, so that filtering does not blend in the clear
    // border. On a raster 64 texels wide the quad spans 0 to 64 while samples run from 0.5 to
    // 63.5.
    const Area samples = endsHard ? Within(texels, Grown(full, -0.5f)) : texels;

    // Several patches may share one shape, so the quad counts from here and not from 0.
    const int first = m_batcher.VertexCount();
    for (const Vec2& corner : kUnitCorners) {
        const Vec2 texel = PointIn(shown, corner);
        // Taken across the uncut patch, so cutting moves neither picture nor gradient: with texels
        // 0 to 10 shown from 4, shares run from 0.4 to 1.
        const Vec2 share = ShareOf(texels, texel);
        const Vec2 local = texelToLocal.Point(texel);
        const Vec2 sample =
            patch.isFlat ? RasterCache::kWhiteUv : entry.texelToUv.Point(PointIn(samples, share) + patch.shift);
        const Vec4 fill = patch.isFlat ? glm::mix(ToVector(patch.top), ToVector(patch.bottom), share.y) : Vec4(1.0f);
        m_batcher.AddVertex(
            {shape.toPixels.Point(local), sample, ShareOf(shape.frame, local), ToPixel(shape.color * fill)});
    }
    m_batcher.AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::DrawSliced(const Picture& picture, const Area& rect, const Borders& borders, float borderScale,
                         const Affine& placement, Color tint) {
    Shape shape = Place(rect, placement, tint);
    if (!Prepare(shape)) return;
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    // Borders that don't fit shrink alike both ways, which keeps the corners round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-6f));
    // Borders are in picture pixels, and the scale is local units per pixel. Borders of 10 on all
    // sides in a 30 by 100 rectangle leave room for 1.5 and 5, so a borderScale of 2 drops to 1.5
    // and the sides meet at 15.
    const float scale = std::min({borderScale, room.x, room.y});
    const Entry* entry =
        m_rasters.Get(RequestFor(picture, shape.toPixels.MaxScale() * scale * Picture::kPixelsPerUnit, Form::Intact));
    if (!entry) return;

    const Area& frame = picture.Frame();
    const Area middle{frame.min + low / Picture::kPixelsPerUnit, frame.max - high / Picture::kPixelsPerUnit};
    // Borders that meet still need a sliver between them to stretch.
    const Area sliver = Area::Around(middle.Center(), glm::max(middle.Size(), frame.Size() * 0.001f));
    // Matching cut lines, in the picture and in the target, from low to high. Three cells each way
    // lie between the four cuts.
    const std::array<Vec2, 4> from{frame.min, sliver.min, sliver.max, frame.max};
    const std::array<Vec2, 4> to{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Affine localToTexel = entry->raster.texelToLocal.Inverse();
    Begin(shape, entry->texture, entry->page);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& cuts) {
                return Area{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            // Fit carries the picture's cell onto the target's, so each of the nine cells has its
            // own mapping from texels.
            AddPatch(shape, *entry, Affine::Fit(cell(from), cell(to)) * entry->raster.texelToLocal,
                     {localToTexel.Enclose(cell(from))});
        }
    }
}

void Painter::DrawPictureFan(const Picture& picture, const Area& rect, std::span<const Vec2> fan,
                             const Affine& placement, Color tint) {
    m_mesh.Clear();
    // The points are shares of the rectangle and serve as uvs as well, so leaving some out hides
    // part of the picture without shifting the rest.
    m_mesh.uvs.assign(fan.begin(), fan.end());
    for (const Vec2& point : fan) m_mesh.positions.push_back(PointIn(rect, point));
    // Triangles spread from point 0: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer
    // than three give none, and DrawMesh then returns.
    for (int i = 2; i < std::ssize(fan); ++i) m_mesh.triangles.insert(m_mesh.triangles.end(), {0, i - 1, i});
    DrawMesh(m_mesh, placement, tint, &picture);
}

void Painter::DrawRect(const Area& rect, const Affine& placement, Color color) {
    m_mesh.Clear();
    for (const Vec2& corner : kUnitCorners) m_mesh.positions.push_back(PointIn(rect, corner));
    m_mesh.AddQuad(0, 1, 2, 3);
    // AddFringe works from the outline, so an upright rectangle keeps hard edges and only a turned
    // one is smoothed.
    if (!IsUpright(m_worldToPixels * placement)) m_mesh.TraceOutline();
    DrawMesh(m_mesh, placement, color, nullptr);
}

void Painter::DrawMesh(const Mesh& mesh, const Affine& placement, Color tint, const Picture* texture) {
    Shape shape = Place(mesh.Box(), placement, tint);
    if (mesh.triangles.empty() || !Prepare(shape)) return;

    const Vec2 tiling(m_mainTiling);
    const Vec2 offset(m_mainTiling.z, m_mainTiling.w);
    const Entry* entry = nullptr;
    // A picture passed in goes before the material's "_MainTex"; with neither, the mesh is plain
    // colour.
    if (const Picture* picture = texture ? texture : FindTexture("_MainTex")) {
        const Vec2 repeat = glm::max(glm::abs(picture->Size() * tiling), Vec2(1e-3f));
        // Average enlargement of the picture on the mesh. For a picture of size 2 by 2, tiled
        // twice each way over 8 by 8 units, it is sqrt(64 / 16) = 2. The lower limit above keeps a
        // tiling of zero from dividing by zero.
        const float stretch = std::sqrt(SurfacePerRepeat(mesh, shape.frame) / (repeat.x * repeat.y));
        entry = m_rasters.Get(RequestFor(*picture, shape.toPixels.MaxScale() * stretch, Form::Repeating));
        // Until its raster is made, as plain paint it would flash.
        if (!entry) return;
    }

    Begin(shape, entry ? entry->texture : nullptr, false);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec2 uv = UvOf(mesh, shape.frame, i) * tiling + offset;
        const Vec4 color = mesh.colors.empty() ? shape.color : shape.color * Premultiplied(mesh.colors[i]);
        m_batcher.AddVertex({shape.toPixels.Point(mesh.positions[i]),
                             entry ? Vec2(uv.x, 1.0f - uv.y) : RasterCache::kWhiteUv,
                             ShareOf(shape.frame, mesh.positions[i]), ToPixel(color)});
    }
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        // Mesh indices fit without an offset because numbering restarted at Begin and the
        // positions were added in order. AddFringe relies on this too.
        m_batcher.AddTriangle(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
    }
    AddFringe(mesh, shape.toPixels.Determinant() < 0.0f);
}

/// Smooths the outline with a strip, one pixel wide, that fades to nothing.
void Painter::AddFringe(const Mesh& mesh, bool isMirrored) {
    for (const Mesh::Edge edge : mesh.outline) {
        const Vec2 along = Normalized(m_batcher.VertexAt(edge.to).pixel - m_batcher.VertexAt(edge.from).pixel);
        // Outside is to the right of an edge: one running along (1, 0) gets (0, -1). Mirroring
        // reverses the winding, so the sign flips.
        const Vec2 outward = Vec2(along.y, -along.x) * (isMirrored ? -1.0f : 1.0f);
        const int first = m_batcher.VertexCount();
        for (const int end : {edge.from, edge.to}) {
            // A copy of the edge's vertex, so the strip carries on its texel and uv.
            Batcher::Vertex vertex = m_batcher.VertexAt(end);
            vertex.pixel += outward;
            vertex.color = {};
            m_batcher.AddVertex(vertex);
        }
        m_batcher.AddQuad(edge.from, first, first + 1, edge.to);
    }
}

void Painter::DrawText(const TextLayout& text, const Affine& placement, Color color) {
    // Glyphs may reach past the text's extent, and the batcher trusts the bounds when it reorders
    // shapes. A font size of 20 adds 5 units on each side.
    Shape shape = Place(Grown(text.Extent(), text.FontSize() * 0.25f), placement, color);
    if (!Prepare(shape)) return;
    const float pixelsPerEm = shape.toPixels.MaxScale() * text.FontSize();
    // Pens further than two ems outside the clip are skipped: at 40 pixels per em, 80 pixels.
    const Area reach = Grown(m_clips.back(), 2.0f * pixelsPerEm);
    const Affine emToLocal = Affine::Scaling(Vec2(text.FontSize()));
    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        if (!reach.Contains(shape.toPixels.Point(glyph.pen))) continue;
        const Entry* entry = m_rasters.GetGlyph(glyph.character, text.IsBold(), pixelsPerEm);
        if (!entry) continue;
        // Glyphs may lie on different pages, so each begins its own shape; the batcher joins those
        // it can.
        Begin(shape, entry->texture, entry->page);
        AddPatch(shape, *entry, Affine::Translation(glyph.pen) * emToLocal * entry->raster.texelToLocal,
                 {Drawable(entry->raster)});
    }
}

void Painter::DrawCameraPicture(const Camera& camera, Color tint) {
    const auto capture = std::ranges::find(m_captures, &camera, &Capture::camera);
    if (capture == m_captures.end()) return;
    const Area& screen = m_clips.front();
    // The frame is in screen pixels, and the inverse puts it back in the world where that camera
    // saw it.
    Shape shape = Place(Within(capture->covered, screen), camera.WorldToScreen().Inverse(), tint);
    if (!Prepare(shape)) return;
    Begin(shape, capture->texture, false);
    for (const Vec2& corner : kUnitCorners) {
        const Vec2 pixel = PointIn(shape.frame, corner);
        // Measured against the whole screen, not the covered part, because the capture spans the
        // screen. Here v is not turned over as in DrawMesh, since GL fills a render target from
        // the bottom row up.
        const Vec2 uv = ShareOf(screen, pixel);
        m_batcher.AddVertex({shape.toPixels.Point(pixel), uv, uv, ToPixel(shape.color)});
    }
    m_batcher.AddQuad(0, 1, 2, 3);
}

void Painter::Begin(const Shape& shape, const Texture* texture, bool isAtlasPage) {
    // Uses the innermost clip and the shape's full bounds, and restarts vertex numbering at 0.
    m_batcher.BeginShape({texture, isAtlasPage, shape.shading, m_clips.back()}, shape.bounds);
}

}  // namespace engine
