/*
 * Splits a raster into rectangles that are either filled with a colour or gradient, or sampled
 * from a texture, and packs the sampled ones into a smaller image. CutIntoPatches sorts square
 * cells into empty, flat and textured ones, then takes big blocks from the grid before small ones,
 * flat before textured. CompactedArea estimates the room for the textured patches, and Compact
 * places them on shelves and copies their texels. Compact needs the image that the patches were
 * cut from; it reorders the list and writes each textured patch's shift.
 */
#include "engine/render/backend/Patches.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/math/Scalar.h"

namespace engine {
namespace {

constexpr int kCellSide = Patch::kCellSide;
/// How far a channel may be off for texels to still count as flat.
constexpr int kFlatTolerance = 2;
/// The sizes of block that are looked for in turn, in cells. A smaller flat one would cost more than it saves.
constexpr std::array kFlatBlockSizes{256, 96, 32, 12, 4};
// Ends with 1 so that no textured cell is left uncovered.
constexpr std::array kTexturedBlockSizes{64, 16, 6, 1};
/// Flat patches cost a draw call of their own, which has to pay.
constexpr float kMinFlatArea = 20000.0f;
constexpr int kMinCompactedWidth = 512;

bool IsClose(Pixel a, Pixel b) {
    return a == b || std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <=
                         kFlatTolerance;
}

// Whole-number interpolation that drops the fraction: from 10 to 20, step 3 of 4 gives 17. The
// lower limit on steps avoids a division by zero when there is a single row.
Pixel Blend(Pixel a, Pixel b, int step, int steps) {
    const auto mix = [&](int from, int to) {
        return static_cast<std::uint8_t>(from + (to - from) * step / std::max(steps, 1));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

float AreaOf(Vec2 size) {
    return size.x * size.y;
}

// The colours are only filled in for flat cells. Textured cells therefore all compare equal and
// can join into one block, while flat neighbours in a row must match exactly.
struct Cell {
    enum class Kind { Empty, Flat, Textured };

    Kind kind = Kind::Empty;
    Pixel top{};
    Pixel bottom{};

    bool operator==(const Cell&) const = default;
};

/// The texels around the cell count too, because filtering reaches them.
Cell Classify(const Pixels& image, const Area& texels) {
    // A cell from 16 to 32 is checked from texel 15 up to and including 32, cut off at the image's
    // border.
    const glm::ivec2 first = glm::max(glm::ivec2(texels.min) - 1, 0);
    const glm::ivec2 last = glm::min(glm::ivec2(texels.max), glm::ivec2(image.width, image.height) - 1);
    const Pixel top = image.At(first.x, first.y);
    const Pixel bottom = image.At(first.x, last.y);
    for (int y = first.y; y <= last.y; ++y) {
        // The left column sets the expected colour of each row, so a horizontal gradient counts as
        // textured.
        const Pixel expected = Blend(top, bottom, y - first.y, last.y - first.y);
        for (int x = first.x; x <= last.x; ++x) {
            if (!IsClose(image.At(x, y), expected)) return {Cell::Kind::Textured};
        }
    }
    return top.a == 0 && bottom.a == 0 ? Cell{} : Cell{Cell::Kind::Flat, top, bottom};
}

/// The cells of an image, from which blocks are taken away one by one.
class CellGrid {
public:
    // Rounded up, so a part 40 texels wide has three cells, the last only 8 wide. TexelsOf cuts
    // such cells off at the part's edge.
    CellGrid(const Pixels& image, const Area& part) : m_part(part), m_size(glm::ceil(part.Size() / float{kCellSide})) {
        for (int y = 0; y < m_size.y; ++y) {
            for (int x = 0; x < m_size.x; ++x) m_cells.push_back(Classify(image, TexelsOf({x, y}, {1, 1})));
        }
    }

    // Taken cells become empty and are skipped from then on, so patches don't overlap. Callers go
    // from large to small minimums, or small blocks would break up the large ones.
    void TakeBlocks(Cell::Kind kind, int minCells, std::vector<Patch>& patches) {
        for (int y = 0; y < m_size.y; ++y) {
            for (int x = 0; x < m_size.x; ++x) {
                if (At(x, y).kind != kind) continue;
                const glm::ivec2 size = BiggestBlockFrom(x, y);
                if (size.x * size.y >= minCells) patches.push_back(Take({x, y}, size));
            }
        }
    }

    /// Leaves the remaining flat cells to the textured patches.
    void GiveUpFlats() {
        for (Cell& cell : m_cells) {
            if (cell.kind == Cell::Kind::Flat) cell = {Cell::Kind::Textured};
        }
    }

private:
    Cell& At(int x, int y) { return m_cells[static_cast<std::size_t>(y) * m_size.x + x]; }

    Area TexelsOf(glm::ivec2 corner, glm::ivec2 size) const {
        return {m_part.min + Vec2(corner * kCellSide),
                glm::min(m_part.min + Vec2((corner + size) * kCellSide), m_part.max)};
    }

    glm::ivec2 BiggestBlockFrom(int left, int top) {
        // The width can only shrink from row to row, which keeps the block a rectangle. Rows of 5,
        // 5 and 2 matching cells give areas of 5, 10 and 6, so the result is 5 by 2.
        glm::ivec2 best(0);
        int width = m_size.x - left;
        for (int y = top; y < m_size.y && At(left, y).kind == At(left, top).kind && IsOneGradient(left, top, y); ++y) {
            const Cell* row = &At(left, y);
            width = static_cast<int>(std::find_if(row, row + width, [&](Cell cell) { return cell != *row; }) - row);
            if (width * (y + 1 - top) > best.x * best.y) best = {width, y + 1 - top};
        }
        return best;
    }

    // Checks the top of each further cell against one gradient over the whole height. With three
    // full cells, the second is expected to be 16/48 of the way down. The left column is enough,
    // as the caller only widens over equal cells.
    bool IsOneGradient(int x, int top, int bottom) {
        const int height = ToInt(TexelsOf({x, top}, {1, bottom + 1 - top}).Size().y);
        for (int y = top + 1; y <= bottom; ++y) {
            const Pixel expected = Blend(At(x, top).top, At(x, bottom).bottom, (y - top) * kCellSide, height);
            if (!IsClose(At(x, y).top, expected)) return false;
        }
        return true;
    }

    Patch Take(glm::ivec2 corner, glm::ivec2 size) {
        // The colours have to be read before the cells are emptied below.
        const Cell first = At(corner.x, corner.y);
        const Pixel bottom = At(corner.x, corner.y + size.y - 1).bottom;
        for (int y = 0; y < size.y; ++y) std::fill_n(&At(corner.x, corner.y + y), size.x, Cell{});
        return {TexelsOf(corner, size), first.kind == Cell::Kind::Flat, first.top, bottom};
    }

    Area m_part;
    glm::ivec2 m_size;
    std::vector<Cell> m_cells;
};

glm::ivec2 SizeWithRing(const Patch& patch) {
    return glm::ivec2(patch.texels.Size()) + 2;
}

/// Gives each textured patch a place on a shelf, the tallest first, and returns the size that they all take.
glm::ivec2 Shelve(std::vector<Patch>& patches) {
    // Aims at a square, but at least the minimum width. The loop below widens it where needed, so
    // that any patch fits on a new shelf.
    glm::ivec2 total(std::max(kMinCompactedWidth, CeilToInt(std::sqrt(CompactedArea(patches)))), 0);
    for (const Patch& patch : patches) {
        if (!patch.isFlat) total.x = std::max(total.x, SizeWithRing(patch).x);
    }
    // A shelf is as high as its first patch. Going from tall to short means that later patches fit
    // in height, so only the width is checked.
    std::ranges::stable_sort(patches, std::greater(), [](const Patch& patch) { return patch.texels.Size().y; });
    std::vector<glm::ivec2> shelfEnds;
    for (Patch& patch : patches) {
        if (patch.isFlat) continue;
        const glm::ivec2 size = SizeWithRing(patch);
        auto end = std::ranges::find_if(shelfEnds, [&](glm::ivec2 at) { return at.x + size.x <= total.x; });
        // A new shelf starts at the old total height, which then grows by the patch: at 20, a
        // patch of 18 starts at 20 and leaves 38.
        if (end == shelfEnds.end()) end = shelfEnds.emplace(end, 0, std::exchange(total.y, total.y + size.y));
        // Measured from the corner of the ring, so adding the shift to an old texel position gives
        // the new one. A patch from (33, 17) placed at (0, 0) is shifted by (-32, -16) and starts
        // at (1, 1), inside its ring.
        patch.shift = Vec2(*end) - (patch.texels.min - 1.0f);
        end->x += size.x;
    }
    return total;
}

}  // namespace

std::vector<Patch> CutIntoPatches(const Pixels& image, const Area& part) {
    const CellGrid whole(image, part);
    CellGrid rest = whole;
    std::vector<Patch> patches;
    for (const int size : kFlatBlockSizes) rest.TakeBlocks(Cell::Kind::Flat, size, patches);

    float flatArea = 0.0f;
    for (const Patch& patch : patches) flatArea += AreaOf(patch.texels.Size());
    // Too little flat area overall, such as 78 full cells with 19968 texels, undoes the flat pass.
    // The untouched copy brings back the cells that it had emptied.
    if (flatArea < kMinFlatArea) {
        patches.clear();
        rest = whole;
    }
    rest.GiveUpFlats();
    for (const int size : kTexturedBlockSizes) rest.TakeBlocks(Cell::Kind::Textured, size, patches);
    return patches;
}

float CompactedArea(const std::vector<Patch>& patches) {
    float area = 0.0f;
    // With its ring, a patch of 16 by 16 counts as 18 by 18. Gaps on the shelves aren't included,
    // so the compacted image can be larger.
    for (const Patch& patch : patches) area += patch.isFlat ? 0.0f : AreaOf(SizeWithRing(patch));
    return area;
}

Pixels Compact(const Pixels& image, std::vector<Patch>& patches) {
    const glm::ivec2 total = Shelve(patches);
    // Even a picture that is all flat has to have a texture.
    if (total.y == 0) return {1, 1};

    Pixels compact(total.x, total.y);
    for (const Patch& patch : patches) {
        if (patch.isFlat) continue;
        const glm::ivec2 from(patch.texels.min - 1.0f);
        const glm::ivec2 to = from + glm::ivec2(patch.shift);
        const glm::ivec2 size = SizeWithRing(patch);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Where the ring reaches past the image, clamping repeats the border texels.
                compact.At(to.x + x, to.y + y) =
                    image.At(Clamp(from.x + x, 0, image.width - 1), Clamp(from.y + y, 0, image.height - 1));
            }
        }
    }
    return compact;
}

bool HasPlainRows(const Pixels& image) {
    for (int y = 0; y < image.height; ++y) {
        // Compared with the row's first pixel and not with the neighbour, so a slow drift across
        // the row is noticed.
        const auto isLikeTheFirst = [&](Pixel pixel) { return IsClose(pixel, image.At(0, y)); };
        if (!std::all_of(&image.At(0, y), &image.At(0, y) + image.width, isLikeTheFirst)) return false;
    }
    return true;
}

}  // namespace engine
