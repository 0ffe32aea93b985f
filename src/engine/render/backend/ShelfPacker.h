#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// Hands out and takes back rectangles of a rectangle, on shelves of a few standard heights. The shelves stand in
/// columns, so that a shelf kept by one picture blocks a column's width and not the whole rectangle's; a picture
/// wider than a column gets a shelf across as many columns as it needs.
class ShelfPacker {
public:
    static constexpr int kColumnWidth = 512;

    explicit ShelfPacker(glm::ivec2 size);

    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    void Free(glm::ivec2 position, int width);

private:
    /// A stretch of a line. A list of gaps is sorted, and no two of them touch.
    struct Gap {
        int start;
        int length;

        int End() const { return start + length; }
    };
    using Gaps = std::vector<Gap>;
    struct Shelf {
        int left;
        int top;
        int width;
        int height;
        Gaps gaps;
    };

    std::optional<glm::ivec2> TryShelves(glm::ivec2 size, int lowest, int tallest);
    Shelf* AddShelf(int width, int height);
    std::span<Gaps> FreeRowsUnder(const Shelf& shelf);

    static std::optional<int> Take(Gaps& gaps, int length);
    static void Cut(Gaps& gaps, Gap taken);
    static void Return(Gaps& gaps, Gap gap);
    static Gaps Common(const Gaps& first, const Gaps& second);

    glm::ivec2 m_size;
    int m_columnWidth;
    std::vector<Shelf> m_shelves;
    /// The rows of each column that no shelf holds.
    std::vector<Gaps> m_freeRows;
};

}  // namespace engine
