/*
 * Keeps named shader values in two flat lists, one of vectors and one of pictures, and looks names
 * up by walking them. Floats, colours and a texture's tiling and offset all live in the vector
 * list, so a name holds one value there whichever setter wrote it last. ReadValue fills a block
 * from a content map through the same setters.
 */
#include "engine/render/ValueBlock.h"

#include <algorithm>

#include "engine/content/Codec.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

constexpr std::string_view kPlacementSuffix = "_ST";

// The pointer aims into the list, so it holds only until an entry is added or the list is cleared.
auto* Find(auto& entries, std::string_view name) {
    const auto entry = std::ranges::find_if(entries, [&](const auto& pair) { return pair.first == name; });
    return entry != entries.end() ? &entry->second : nullptr;
}

void Set(auto& entries, std::string_view name, auto value) {
    if (auto* known = Find(entries, name)) {
        *known = std::move(value);
    } else {
        entries.emplace_back(name, std::move(value));
    }
}

/// Scrolling textures come here every frame, so the name is not put together.
auto* FindPlacement(auto& vectors, std::string_view texture) {
    const auto entry = std::ranges::find_if(vectors, [&](const auto& pair) {
        // The prefix test has to come first: substr throws when the stored name is shorter than
        // the texture's. "_MainTex" finds "_MainTex_ST".
        return pair.first.starts_with(texture) &&
               std::string_view(pair.first).substr(texture.size()) == kPlacementSuffix;
    });
    return entry != vectors.end() ? &entry->second : nullptr;
}

template <class T>
T Read(const Node& node, Reader& reader, T value = {}) {
    // Whatever the codec leaves unwritten keeps the starting value passed in.
    Codec<T>::Read(value, node, reader);
    return value;
}

}  // namespace

void ValueBlock::SetVector(std::string_view name, Vec4 value) {
    Set(m_vectors, name, value);
}

void ValueBlock::SetTexture(std::string_view name, AssetRef<Picture> texture) {
    Set(m_textures, name, std::move(texture));
}

void ValueBlock::SetTextureOffset(std::string_view texture, Vec2 offset) {
    Vec4& placement = PlacementOf(texture);
    // Vec2(placement) takes the first two components, so the tiling survives a change of offset.
    placement = {Vec2(placement), offset};
}

void ValueBlock::SetTextureScale(std::string_view texture, Vec2 tiling) {
    Vec4& placement = PlacementOf(texture);
    placement = {tiling, placement.z, placement.w};
}

Color ValueBlock::GetColor(std::string_view name) const {
    const Vec4* value = FindVector(name);
    // White stands in only for an absent name. One set as the float 0.5 reads back as the colour
    // (0.5, 0, 0, 0).
    return value ? Color{value->r, value->g, value->b, value->a} : kWhite;
}

Vec4 ValueBlock::GetVector(std::string_view name) const {
    const Vec4* value = FindVector(name);
    return value ? *value : Vec4(0.0f);
}

AssetRef<Picture> ValueBlock::GetTexture(std::string_view name) const {
    const AssetRef<Picture>* texture = Find(m_textures, name);
    return texture ? *texture : nullptr;
}

Vec2 ValueBlock::GetTextureOffset(std::string_view texture) const {
    const Vec4* placement = FindPlacement(m_vectors, texture);
    return placement ? Vec2(placement->z, placement->w) : Vec2(0.0f);
}

Vec2 ValueBlock::GetTextureScale(std::string_view texture) const {
    const Vec4* placement = FindPlacement(m_vectors, texture);
    return placement ? *placement : kUntiled;
}

const Vec4* ValueBlock::FindVector(std::string_view name) const {
    return Find(m_vectors, name);
}

const Picture* ValueBlock::FindTexture(std::string_view name) const {
    const AssetRef<Picture>* texture = Find(m_textures, name);
    // An entry holding an empty reference gives null just like an absent one, so Has does not
    // count it.
    return texture ? texture->get() : nullptr;
}

void ValueBlock::Clear() {
    m_vectors.clear();
    m_textures.clear();
}

Vec4& ValueBlock::PlacementOf(std::string_view texture) {
    if (Vec4* placement = FindPlacement(m_vectors, texture)) return *placement;
    // Starting from kUntiled keeps the half that the caller does not set neutral. The reference
    // must be used before another vector is added, which may move the list.
    return m_vectors.emplace_back(std::string(texture).append(kPlacementSuffix), kUntiled).second;
}

void ReadValue(ValueBlock& block, const Node& node, Reader& reader) {
    // Entries are merged into what the block already holds; a node that is not a map changes
    // nothing.
    if (!node.IsMap()) return node.Error("expected a map of shader values");
    for (const Node& entry : node) {
        if (entry.IsList()) {
            block.SetVector(entry.Key(), Read(entry, reader, Vec4(0.0f, 0.0f, 0.0f, 1.0f)));
        } else if (entry.IsNumber()) {
            block.SetFloat(entry.Key(), entry.Float());
        } else if (entry.Text().starts_with('#')) {
            block.SetColor(entry.Key(), Read<Color>(entry, reader));
        } else {
            block.SetTexture(entry.Key(), Read<AssetRef<Picture>>(entry, reader));
        }
    }
}

}  // namespace engine
