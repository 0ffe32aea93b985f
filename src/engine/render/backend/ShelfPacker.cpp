#include "engine/render/backend/ShelfPacker.h"

#include <algorithm>

namespace engine {
namespace {

/// 16, 20, 25, 31, ...: few enough heights to fill their shelves.
int ShelfHeightFor(int height) {
    int shelfHeight = 16;
    while (shelfHeight < height) shelfHeight += shelfHeight / 4;
    return shelfHeight;
}

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Allocate(glm::ivec2 size) {
    if (size.x > m_size.x) return std::nullopt;
    const int height = ShelfHeightFor(size.y);
    const auto tryShelvesUpTo = [&](int tallest) -> std::optional<glm::ivec2> {
        for (Shelf& shelf : m_shelves) {
            if (shelf.height < height || shelf.height > tallest) continue;
            if (const std::optional<int> x = Take(shelf.gaps, size.x)) return glm::ivec2(*x, shelf.top);
        }
        return std::nullopt;
    };
    if (const std::optional<glm::ivec2> place = tryShelvesUpTo(height)) return place;
    const std::optional<int> top = Take(m_freeRows, height);
    if (!top) return tryShelvesUpTo(2 * height);
    m_shelves.push_back({*top, height, {{0, m_size.x}}});
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a new shelf is one gap as wide as the page.
    return glm::ivec2(*Take(m_shelves.back().gaps, size.x), *top);
}

void ShelfPacker::Free(glm::ivec2 position, int width) {
    const auto shelf = std::ranges::find(m_shelves, position.y, &Shelf::top);
    if (shelf == m_shelves.end()) return;
    Return(shelf->gaps, {position.x, width});
    if (shelf->gaps.front().length < m_size.x) return;
    Return(m_freeRows, {shelf->top, shelf->height});
    m_shelves.erase(shelf);
}

std::optional<int> ShelfPacker::Take(std::vector<Gap>& gaps, int length) {
    const auto gap = std::ranges::find_if(gaps, [&](const Gap& candidate) { return candidate.length >= length; });
    if (gap == gaps.end()) return std::nullopt;
    const int start = gap->start;
    *gap = {start + length, gap->length - length};
    if (gap->length == 0) gaps.erase(gap);
    return start;
}

void ShelfPacker::Return(std::vector<Gap>& gaps, Gap gap) {
    const auto mergeWithNext = [&](auto first) {
        const auto second = std::next(first);
        if (second == gaps.end() || first->start + first->length != second->start) return;
        first->length += second->length;
        gaps.erase(second);
    };
    const auto inserted = gaps.insert(std::ranges::lower_bound(gaps, gap.start, {}, &Gap::start), gap);
    mergeWithNext(inserted);
    if (inserted != gaps.begin()) mergeWithNext(std::prev(inserted));
}

}  // namespace engine
