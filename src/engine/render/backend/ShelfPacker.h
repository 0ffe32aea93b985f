#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

/// Hands out and takes back rectangles of a rectangle, on shelves of a few standard heights.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size) : m_size(size) {}

    std::optional<glm::ivec2> Allocate(glm::ivec2 size);
    void Free(glm::ivec2 position, int width);

private:
    /// A stretch of a line. A list of gaps is sorted, and no two of them touch.
    struct Gap {
        int start;
        int length;
    };
    struct Shelf {
        int top;
        int height;
        std::vector<Gap> gaps;
    };

    static std::optional<int> Take(std::vector<Gap>& gaps, int length);
    static void Return(std::vector<Gap>& gaps, Gap gap);

    glm::ivec2 m_size;
    std::vector<Shelf> m_shelves;
    std::vector<Gap> m_freeRows{{0, m_size.y}};
};

}  // namespace engine
