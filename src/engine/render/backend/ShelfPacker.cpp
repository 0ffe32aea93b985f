/*
 * Packs rectangles into an area by standing them on shelves, each spanning one or more columns.
 * Every column keeps a sorted list of its free rows, and every shelf one of its free stretches,
 * both as gaps handled by the same helpers. `Allocate` takes space from a shelf, adding one if
 * need be; `Free` gives it back, and returns the rows of an emptied shelf to its columns.
 */
#include "engine/render/backend/ShelfPacker.h"

#include <algorithm>

namespace engine {
namespace {

/// 16, 20, 25, 31, ...: few enough heights to fill their shelves.
int ShelfHeightFor(int height) {
    // A height of 27 goes through 16, 20 and 25 to 31. Starting at 16 also keeps the quarter step
    // above zero.
    int shelfHeight = 16;
    while (shelfHeight < height) shelfHeight += shelfHeight / 4;
    return shelfHeight;
}

}  // namespace

// Columns are stretched to share out the full width: with a `kColumnWidth` of 500, a width of 2048
// gives 4 columns of 512. `m_freeRows` reads `m_columnWidth`, so it has to be initialised after
// it.
ShelfPacker::ShelfPacker(glm::ivec2 size)
    : m_size(size),
      m_columnWidth(size.x / std::max(1, size.x / kColumnWidth)),
      m_freeRows(static_cast<std::size_t>(size.x / m_columnWidth), Gaps{{0, size.y}}) {}

std::optional<glm::ivec2> ShelfPacker::Allocate(glm::ivec2 size) {
    if (size.x > m_size.x || size.x <= 0 || size.y <= 0) return std::nullopt;
    const int height = ShelfHeightFor(size.y);
    // First a shelf of exactly the right height, then a new one, and only then a shelf up to twice
    // as tall, where more height is wasted.
    if (const std::optional<glm::ivec2> place = TryShelves(size, height, height)) return place;
    if (Shelf* shelf = AddShelf(size.x, height)) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a new shelf is one gap, wide enough.
        return glm::ivec2(*Take(shelf->gaps, size.x), shelf->top);
    }
    return TryShelves(size, height, 2 * height);
}

// The position alone identifies the shelf, so it has to be the one that `Allocate` gave, with the
// same width. A position on no shelf is ignored.
void ShelfPacker::Free(glm::ivec2 position, int width) {
    const auto shelf = std::ranges::find_if(m_shelves, [&](const Shelf& candidate) {
        return candidate.top == position.y && candidate.left <= position.x &&
               position.x < candidate.left + candidate.width;
    });
    if (shelf == m_shelves.end()) return;
    Return(shelf->gaps, {position.x, width});
    // Gaps merge as they are returned, so an empty shelf has a single gap of its full width.
    if (shelf->gaps.front().length < shelf->width) return;
    for (Gaps& rows : FreeRowsUnder(*shelf)) Return(rows, {shelf->top, shelf->height});
    m_shelves.erase(shelf);
}

std::optional<glm::ivec2> ShelfPacker::TryShelves(glm::ivec2 size, int lowest, int tallest) {
    for (Shelf& shelf : m_shelves) {
        if (shelf.height < lowest || shelf.height > tallest) continue;
        if (const std::optional<int> x = Take(shelf.gaps, size.x)) return glm::ivec2(*x, shelf.top);
    }
    return std::nullopt;
}

/// As many columns wide as `width` needs, on the lowest rows that are free across them.
ShelfPacker::Shelf* ShelfPacker::AddShelf(int width, int height) {
    // Rounds up: a width of 700 over columns of 512 takes 2.
    const int columns = (width + m_columnWidth - 1) / m_columnWidth;
    std::optional<Shelf> best;
    for (int first = 0; first + columns <= static_cast<int>(m_freeRows.size()); ++first) {
        Shelf candidate{first * m_columnWidth, 0, columns * m_columnWidth, height, {}};
        Gaps rows = m_freeRows[first];
        for (const Gaps& next : FreeRowsUnder(candidate).subspan(1)) rows = Common(rows, next);
        // Gaps are sorted, so the first that is tall enough has the smallest start. On a tie
        // between columns the leftmost stays.
        const auto gap = std::ranges::find_if(rows, [&](const Gap& free) { return free.length >= height; });
        if (gap == rows.end() || (best && gap->start >= best->top)) continue;
        candidate.top = gap->start;
        best = std::move(candidate);
    }
    if (!best) return nullptr;
    for (Gaps& rows : FreeRowsUnder(*best)) Cut(rows, {best->top, height});
    best->gaps = {{best->left, best->width}};
    return &m_shelves.emplace_back(std::move(*best));
}

std::span<ShelfPacker::Gaps> ShelfPacker::FreeRowsUnder(const Shelf& shelf) {
    return std::span(m_freeRows).subspan(shelf.left / m_columnWidth, shelf.width / m_columnWidth);
}

std::optional<int> ShelfPacker::Take(Gaps& gaps, int length) {
    const auto gap = std::ranges::find_if(gaps, [&](const Gap& candidate) { return candidate.length >= length; });
    if (gap == gaps.end()) return std::nullopt;
    const int start = gap->start;
    Cut(gaps, {start, length});
    return start;
}

/// `taken` lies within one gap.
void ShelfPacker::Cut(Gaps& gaps, Gap taken) {
    const auto gap = std::ranges::find_if(gaps, [&](const Gap& candidate) { return candidate.End() >= taken.End(); });
    if (gap == gaps.end() || gap->start > taken.start) return;
    // Taking 20 to 50 out of a gap from 0 to 100 leaves 0 to 20 in place and inserts 50 to 100
    // behind it. Remainders without length are not kept, which `Common` and the merging rely on.
    const Gap after{taken.End(), gap->End() - taken.End()};
    gap->length = taken.start - gap->start;
    const auto next = gap->length > 0 ? std::next(gap) : gaps.erase(gap);
    if (after.length > 0) gaps.insert(next, after);
}

void ShelfPacker::Return(Gaps& gaps, Gap gap) {
    const auto mergeWithNext = [&](auto first) {
        const auto second = std::next(first);
        if (second == gaps.end() || first->End() != second->start) return;
        first->length += second->length;
        gaps.erase(second);
    };
    const auto inserted = gaps.insert(std::ranges::lower_bound(gaps, gap.start, {}, &Gap::start), gap);
    // The right neighbour comes first: merging to the left erases `inserted`. Returning 10 to 30
    // between 0 to 10 and 30 to 40 leaves one gap from 0 to 40.
    mergeWithNext(inserted);
    if (inserted != gaps.begin()) mergeWithNext(std::prev(inserted));
}

// Walks both sorted lists at once, moving on in the one whose gap ends first. The gap 0 to 100
// against 20 to 50 and 80 to 130 gives 20 to 50 and 80 to 100.
ShelfPacker::Gaps ShelfPacker::Common(const Gaps& first, const Gaps& second) {
    Gaps common;
    auto a = first.begin();
    auto b = second.begin();
    while (a != first.end() && b != second.end()) {
        const int start = std::max(a->start, b->start);
        const int end = std::min(a->End(), b->End());
        if (start < end) common.push_back({start, end - start});
        if (a->End() < b->End()) {
            ++a;
        } else {
            ++b;
        }
    }
    return common;
}

}  // namespace engine
