/*
 * Opens the two faces and serves glyph advances and glyph images in ems. Both go through AtSize,
 * because a face has one current size that measuring and rasterizing take turns to set. A face
 * that failed to open yields zero advances and empty rasters.
 */
#include "engine/render/backend/Fonts.h"

#include <SDL_ttf.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/backend/Surface.h"

namespace engine {
namespace {

constexpr const char* kFiles[] = {REGULAR_FONT, BOLD_FONT};
/// Large enough for whole pixels to measure finely.
constexpr int kMeasuringSize = 512;

}  // namespace

Fonts::Fonts() {
    TTF_Init();
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        m_faces[i].font = TTF_OpenFont(kFiles[i], kMeasuringSize);
        if (m_faces[i].font) {
            TTF_SetFontHinting(m_faces[i].font, TTF_HINTING_NONE);
        } else {
            Log::Error("{}: {}", kFiles[i], TTF_GetError());
        }
    }
}

Fonts::~Fonts() {
    for (const Face& face : m_faces) TTF_CloseFont(face.font);
    TTF_Quit();
}

float Fonts::Advance(char32_t character, bool bold) {
    const auto [entry, isNew] = m_faces[bold].advances.try_emplace(character, 0.0f);
    // A known character skips AtSize, so cached lookups leave the face's size alone.
    if (TTF_Font* font = isNew ? AtSize(bold, kMeasuringSize) : nullptr) {
        int advance = 0;
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        // 256 pixels at the measuring size make 0.5 em.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

Raster Fonts::Rasterize(char32_t character, bool bold, int pixelsPerEm) {
    TTF_Font* font = AtSize(bold, pixelsPerEm);
    if (!font) return {};
    int left = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, nullptr, nullptr);
    const Pixels glyph = TakeSurface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (glyph.IsEmpty()) return {};

    // A margin keeps strokes that touch the side from being taken for the hard edge of a tile.
    Pixels image(glyph.width + 2, glyph.height);
    for (int y = 0; y < glyph.height; ++y) std::copy_n(&glyph.At(0, y), glyph.width, &image.At(1, y));
    // Measured from the pen with y upwards: an ascent of 40 and a height of 50 put the bottom at
    // -10. The extra -1 accounts for the margin column.
    const Vec2 corner(std::min(left, 0) - 1, TTF_FontAscent(font) - image.height);
    const float em = static_cast<float>(pixelsPerEm);
    const Area frame{corner / em, (corner + Vec2(image.width, image.height)) / em};
    return Raster::Trimmed(std::move(image), frame);
}

TTF_Font* Fonts::AtSize(bool bold, int pixelsPerEm) {
    Face& face = m_faces[bold];
    // The stored size starts at 0, so the first use sets it.
    if (face.font && std::exchange(face.pixelsPerEm, pixelsPerEm) != pixelsPerEm)
        TTF_SetFontSize(face.font, pixelsPerEm);
    return face.font;
}

}  // namespace engine
