#pragma once

#include <array>
#include <compare>
#include <vector>

namespace engine {

class Renderer;

/// Puts renderers in order from back to front.
class DrawOrder {
public:
    void Clear() { m_items.clear(); }
    void Add(Renderer& renderer);
    /// Sorts, then calls `visit` with each renderer.
    void ForEach(auto visit) {
        Sort();
        for (const Item& item : m_items) visit(*item.renderer);
    }

private:
    /// A renderer within two nested sorting groups; groups further in count for nothing.
    static constexpr std::size_t kMaxDepth = 3;

    struct Key {
        int layerRank = 0;
        int order = 0;
        float nearness = 0.0f;
        int instanceId = 0;

        auto operator<=>(const Key&) const = default;
    };
    struct Item {
        std::array<Key, kMaxDepth> keys;  ///< The outermost group's first.
        Renderer* renderer;
    };

    static Key KeyOf(const auto& sortable);
    void Sort();

    std::vector<Item> m_items;
};

}  // namespace engine
