/*
 * Makes pictures from SVG text, encoded bytes or raw pixels, and turns them back into pixels. The
 * format table ties file extensions to two loaders, which read the file and pass its content to a
 * factory. A factory answers bad input with null; the loader logs that and returns the null to its
 * caller.
 */
#include "engine/render/Picture.h"

#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/math/Affine.h"
#include "engine/platform/Files.h"
#include "engine/render/backend/Svg.h"

namespace engine {
namespace {

AssetRef<Asset> LoadDrawing(const AssetFile& file) {
    AssetRef<Picture> picture = Picture::FromSvg(Files::Read(file.path).value_or(""));
    if (!picture) Log::Error("{}: expected a complete <svg> element with a viewBox", file.path.string());
    return picture;
}

AssetRef<Asset> LoadBitmap(const AssetFile& file) {
    AssetRef<Picture> picture = Picture::FromBytes(Files::Read(file.path).value_or(""));
    if (!picture)
        Log::Error("{}: expected a whole PNG or JPG of at most {} pixels a side, 4 megapixels and {} scans",
                   file.path.string(), Pixels::kMaxSide, Pixels::kMaxScans);
    return picture;
}

const Assets::Format kFormats[] = {{".svg", &LoadDrawing}, {".png", &LoadBitmap}, {".jpg", &LoadBitmap}};

}  // namespace

void ColorSubstitution::Describe(Schema<ColorSubstitution>& schema) {
    schema.Field("originalColor", &ColorSubstitution::originalColor).Field("newColor", &ColorSubstitution::newColor);
}

AssetRef<Picture> Picture::FromPixels(Pixels pixels) {
    if (pixels.IsEmpty()) return nullptr;
    auto picture = std::make_shared<Picture>();
    // The size is read here because the next statement moves the pixels away. A bitmap of 80 by 40
    // pixels gets a frame from (-1, -0.5) to (1, 0.5).
    picture->m_frame = Area::Around({}, Vec2(pixels.width, pixels.height) / kPixelsPerUnit);
    picture->m_bitmap = std::make_shared<const Pixels>(std::move(pixels));
    return picture;
}

AssetRef<Picture> Picture::FromBytes(std::string_view bytes) {
    // Bytes that fail to decode become empty pixels, which FromPixels answers with null.
    return FromPixels(Pixels::Decode(bytes).value_or(Pixels()));
}

AssetRef<Picture> Picture::FromSvg(std::string svg) {
    std::optional<Svg> drawing = Svg::Parse(std::move(svg));
    if (!drawing) return nullptr;
    auto picture = std::make_shared<Picture>();
    // SVG's y axis points down and the world's up, hence the negative scale. A viewBox from (0, 0)
    // to (80, 40) gives a frame from (0, -1) to (2, 0).
    picture->m_frame = Affine::Scaling(Vec2(1.0f, -1.0f) / kPixelsPerUnit).Enclose(drawing->ViewBox());
    picture->m_drawing = std::make_shared<const Svg>(std::move(*drawing));
    return picture;
}

Pixels Picture::ToPixels() const {
    if (!m_drawing) return m_bitmap ? *m_bitmap : Pixels();
    // Each side is clamped by itself, to at least one pixel and at most kMaxSide.
    const glm::ivec2 size(glm::clamp(glm::round(PixelSize()), 1.0f, float{Pixels::kMaxSide}));
    return m_drawing->Rasterize(size.x, size.y);
}

}  // namespace engine
