#pragma once

#include <array>
#include <unordered_map>

#include "engine/render/backend/Raster.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): SDL_ttf's own name, declared here to keep its header out.
struct _TTF_Font;

namespace engine {

/// The game's typeface, regular and bold. Lengths are in ems. A service.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    float Advance(char32_t character, bool bold);
    /// The glyph around its pen position.
    Raster Rasterize(char32_t character, bool bold, int pixelsPerEm);

private:
    struct Face {
        _TTF_Font* font = nullptr;
        int pixelsPerEm = 0;
        std::unordered_map<char32_t, float> advances;
    };

    _TTF_Font* AtSize(bool bold, int pixelsPerEm);

    std::array<Face, 2> m_faces;
};

}  // namespace engine
