#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Vector.h"

namespace engine {

/// A `.shader` file: GLSL ES that defines `vec4 Shade(vec4 color)`, `vec2 Displace(vec2 position)` or both, and
/// declares its values with their defaults. See docs/content/drawing.md.
class Shader : public Asset {
public:
    static constexpr std::size_t kMaxValues = 10;
    static constexpr std::size_t kMaxTextures = 2;

    struct Value {
        std::string name;
        bool isScalar;
        Vec4 fallback;
    };

    /// Null, with the reason in `error`, for declarations that it cannot read.
    static AssetRef<Shader> Parse(std::string_view text, std::string& error);

    /// The text without the defaults, which GLSL ES does not allow.
    const std::string& Code() const { return m_code; }
    std::size_t CodeHash() const { return m_codeHash; }
    const std::vector<Value>& Values() const { return m_values; }
    const std::vector<std::string>& Textures() const { return m_textures; }
    bool Declares(std::string_view name) const;

    bool Shades() const { return m_shades; }
    bool Displaces() const { return m_displaces; }
    /// Such a shader takes a draw call for each shape.
    bool NeedsLocalSpace() const { return m_needsLocalSpace; }

private:
    bool Declare(std::string_view line);

    std::string m_code;
    std::size_t m_codeHash = 0;
    std::vector<Value> m_values;
    std::vector<std::string> m_textures;
    bool m_shades = false;
    bool m_displaces = false;
    bool m_needsLocalSpace = false;
};

}  // namespace engine
