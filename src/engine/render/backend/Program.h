#pragma once

#include <array>

#include "engine/math/Affine.h"
#include "engine/render/Shader.h"

namespace engine {

class Texture;

/// All that a draw call needs beyond plain textured triangles: a content shader with its values, and a mask.
struct Shading {
    const Shader* shader = nullptr;
    std::array<Vec4, Shader::kMaxValues> values{};
    std::array<const Texture*, Shader::kMaxTextures> textures{};
    /// For shaders that work in the shape's own units.
    Area localFrame;
    Affine localToPixels;

    const Texture* mask = nullptr;
    Affine pixelsToMask;
    bool invertMask = false;

    bool operator==(const Shading&) const = default;
};

/// Owns a linked GL program. One that fails to compile logs why and draws nothing.
class Program {
public:
    Program(const Shading& shading, bool isTextured);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// False when it did not compile.
    bool Use(const Shading& shading, Vec2 screenSize) const;

private:
    void LocateUniforms(const Shader* shader);

    unsigned m_name = 0;
    std::array<int, Shader::kMaxValues> m_values{};
    int m_screen = -1;
    int m_time = -1;
    int m_frame = -1;
    int m_axes = -1;
    int m_pixelsToMask = -1;
    int m_invertMask = -1;
};

}  // namespace engine
