#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Node;

inline constexpr int kLayerCount = 32;

/// A set of layers. In content: a list of layer names or numbers, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t layerBits) : bits(layerBits) {}
    static constexpr LayerMask All() { return ~0u; }
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return bits | other.bits; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// The names that content/layers.yaml gives to object layers and sorting layers.
namespace Layers {

std::optional<int> Find(std::string_view name);
/// Empty for a layer without a name.
std::string Name(int layer);
/// The place of a sorting layer, counted from the back, with "Default" at 0.
std::optional<int> SortingRank(std::string_view name);

void Load(const Node& names);
/// A layer as content writes it, by name or number. Reports an unknown one and gives 0.
int Read(const Node& node);

}  // namespace Layers
}  // namespace engine
