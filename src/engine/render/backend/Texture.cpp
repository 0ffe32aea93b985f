/*
 * Manages GL textures with a single level, and framebuffers that draw into them. Construction,
 * writing and destruction call GL directly and so need a current context. Constructors and writes
 * leave their object bound.
 */
#include "engine/render/backend/Texture.h"

#include <GLES3/gl3.h>

#include <bit>

namespace engine {

glm::ivec2 Texture::OwnSizeFor(glm::ivec2 size) {
    const auto stretch = [](int side) {
        // 256 becomes 257. The final OR is for a side of 1, where adding one gives 2, again a
        // power of two, and so ends at 3.
        return std::has_single_bit(static_cast<unsigned>(side)) ? (side + 1) | 1 : side;
    };
    return {stretch(size.x), stretch(size.y)};
}

Texture::Texture(glm::ivec2 size, bool repeats) : m_size(size) {
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &m_name);
}

void Texture::Write(glm::ivec2 position, const Pixels& pixels) {
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, position.x, position.y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data.data());
}

void Texture::ClearRing(glm::ivec2 position, glm::ivec2 size) {
    // The two rows include the corners, so the columns are two texels shorter. For 8 by 6, the
    // rows lie at offsets 0 and 5 and the columns cover offsets 1 to 4.
    const Pixels row(size.x, 1);
    Write(position, row);
    Write({position.x, position.y + size.y - 1}, row);
    if (size.y <= 2) return;
    const Pixels column(1, size.y - 2);
    Write({position.x, position.y + 1}, column);
    Write({position.x + size.x - 1, position.y + 1}, column);
}

RenderTarget::RenderTarget(glm::ivec2 size) : m_texture(size, false) {
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // m_texture is constructed before this body runs, so its name already exists.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Name(), 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &m_framebuffer);
}

}  // namespace engine
