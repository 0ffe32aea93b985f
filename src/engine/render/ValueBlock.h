#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace engine {

class Node;
class Picture;
class Reader;

/// Named shader values. A renderer's own block overrides the values of its material.
class ValueBlock {
public:
    /// The tiling and offset of a texture that has none set.
    static constexpr Vec4 kUntiled{1.0f, 1.0f, 0.0f, 0.0f};

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0.0f, 0.0f, 0.0f}); }
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, AssetRef<Picture> texture);
    /// Offset and tiling are kept in the vector `<texture>_ST` as (tiling x, tiling y, offset x, offset y).
    void SetTextureOffset(std::string_view texture, Vec2 offset);
    void SetTextureScale(std::string_view texture, Vec2 tiling);

    /// A value that is not set reads as zero, a colour as white.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    AssetRef<Picture> GetTexture(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view texture) const;
    Vec2 GetTextureScale(std::string_view texture) const;

    const Vec4* FindVector(std::string_view name) const;
    const Picture* FindTexture(std::string_view name) const;
    bool Has(std::string_view name) const { return FindVector(name) || FindTexture(name); }
    bool IsEmpty() const { return m_vectors.empty() && m_textures.empty(); }
    void Clear();

private:
    Vec4& PlacementOf(std::string_view texture);

    std::vector<std::pair<std::string, Vec4>> m_vectors;
    std::vector<std::pair<std::string, AssetRef<Picture>>> m_textures;
};

/// A map of names to numbers, "#RRGGBB" colours, lists of up to four numbers, and pictures.
void ReadValue(ValueBlock& block, const Node& node, Reader& reader);

}  // namespace engine
