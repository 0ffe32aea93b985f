#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Pixels.h"

namespace engine {

/// Owns a GL texture of premultiplied pixels.
class Texture {
public:
    /// The next size with no side a power of two. Software GL compiles its shaders anew for such sides, so only the
    /// atlas has them.
    static glm::ivec2 OwnSizeFor(glm::ivec2 size);

    /// Its pixels are undefined until they are written.
    Texture(glm::ivec2 size, bool repeats);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    void Write(glm::ivec2 position, const Pixels& pixels);
    /// Clears the outermost texels of a rectangle, a ring one texel wide.
    void ClearRing(glm::ivec2 position, glm::ivec2 size);

    unsigned Name() const { return m_name; }
    glm::ivec2 Size() const { return m_size; }

private:
    unsigned m_name = 0;
    glm::ivec2 m_size;
};

/// A texture that can be drawn into.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);
    ~RenderTarget();

    const Texture& GetTexture() const { return m_texture; }
    unsigned Framebuffer() const { return m_framebuffer; }

private:
    Texture m_texture;
    unsigned m_framebuffer = 0;
};

}  // namespace engine
