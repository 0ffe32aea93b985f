#include "engine/render/backend/Raster.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr int kCellSide = Raster::kCellSide;
/// How far a channel may be off for a cell to still count as flat.
constexpr int kFlatTolerance = 2;
/// Smaller pictures are not worth cutting up.
constexpr int kMinPatchedArea = 160 * 160;
/// Flat patches cost a draw call of their own, which has to pay.
constexpr float kMinFlatArea = 20000.0f;
/// Bigger pictures drop the texels of their flat and empty patches, if that leaves at most this share.
constexpr int kMinCompactedArea = 300 * 300;
constexpr float kMaxCompactedShare = 0.7f;
constexpr int kMaxRunLength = 31 * kCellSide;
constexpr int kMinCompactedWidth = 512;

/// Texels from `left`, `top` up to but without `right`, `bottom`.
struct Block {
    int left, top, right, bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    Area ToRect() const { return {Vec2(left, top), Vec2(right, bottom)}; }
};

void Premultiply(Pixels& image) {
    for (Pixel& pixel : image.data) {
        if (pixel.a == 255) continue;
        const auto scale = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

Block FindContent(const Pixels& image) {
    Block content{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        int left = 0;
        int right = image.width;
        while (left < right && image.At(left, y).a == 0) ++left;
        while (left < right && image.At(right - 1, y).a == 0) --right;
        if (left == right) continue;
        content = {std::min(content.left, left), std::min(content.top, y), std::max(content.right, right), y + 1};
    }
    return content;
}

bool IsClose(Pixel a, Pixel b) {
    return a == b || std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <=
                         kFlatTolerance;
}

Pixel Blend(Pixel a, Pixel b, int step, int steps) {
    const auto mix = [&](int from, int to) {
        return static_cast<std::uint8_t>(from + (to - from) * step / std::max(steps, 1));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

/// Nothing for an empty cell. The texels around the cell count too, because filtering reaches them.
std::optional<Patch> ClassifyCell(const Pixels& image, const Block& cell) {
    const Block reach{std::max(cell.left - 1, 0), std::max(cell.top - 1, 0), std::min(cell.right + 1, image.width),
                      std::min(cell.bottom + 1, image.height)};
    const Pixel top = image.At(reach.left, reach.top);
    const Pixel bottom = image.At(reach.left, reach.bottom - 1);
    for (int y = reach.top; y < reach.bottom; ++y) {
        const Pixel expected = Blend(top, bottom, y - reach.top, reach.Height() - 1);
        for (int x = reach.left; x < reach.right; ++x) {
            if (!IsClose(image.At(x, y), expected)) return Patch{cell.ToRect()};
        }
    }
    if (top.a == 0 && bottom.a == 0) return std::nullopt;
    return Patch{cell.ToRect(), true, top, bottom};
}

bool LookAlike(const Patch& a, const Patch& b) {
    return a.isFlat == b.isFlat && a.top == b.top && a.bottom == b.bottom;
}

void JoinRuns(std::vector<Patch>& patches, const Patch& patch) {
    Patch* last = patches.empty() ? nullptr : &patches.back();
    const bool follows = last && last->texels.max == Vec2(patch.texels.min.x, patch.texels.max.y);
    if (follows && LookAlike(*last, patch) && (patch.isFlat || last->texels.Size().x < kMaxRunLength)) {
        last->texels.max.x = patch.texels.max.x;
    } else {
        patches.push_back(patch);
    }
}

std::vector<Patch> CutIntoPatches(const Pixels& image, const Block& content) {
    // One texel more on each side lets the edge of the content fade out.
    const Block area{std::max(content.left - 1, 0), std::max(content.top - 1, 0),
                     std::min(content.right + 1, image.width), std::min(content.bottom + 1, image.height)};
    std::vector<Patch> patches;
    float flatArea = 0.0f;
    for (int y = area.top; y < area.bottom; y += kCellSide) {
        for (int x = area.left; x < area.right; x += kCellSide) {
            const Block cell{x, y, std::min(x + kCellSide, area.right), std::min(y + kCellSide, area.bottom)};
            const std::optional<Patch> patch = ClassifyCell(image, cell);
            if (!patch) continue;
            if (patch->isFlat) flatArea += static_cast<float>(cell.Width() * cell.Height());
            JoinRuns(patches, *patch);
        }
    }
    if (flatArea >= kMinFlatArea) return patches;

    std::vector<Patch> textured;
    for (const Patch& patch : patches) JoinRuns(textured, Patch{patch.texels});
    return textured;
}

/// The room that the textured patches take, each with the ring of texels that filtering reaches.
float CompactedArea(const std::vector<Patch>& patches) {
    float area = 0.0f;
    for (const Patch& patch : patches) area += patch.isFlat ? 0.0f : (patch.texels.Size().x + 2) * (kCellSide + 2);
    return area;
}

/// Moves the textured patches together, row by row, into an image of their own.
Pixels Compact(const Pixels& image, std::vector<Patch>& patches) {
    Pixels compact;
    compact.width = std::max(kMinCompactedWidth, CeilToInt(std::sqrt(CompactedArea(patches))));
    for (const Patch& patch : patches) {
        if (!patch.isFlat) compact.width = std::max(compact.width, ToInt(patch.texels.Size().x) + 2);
    }
    std::vector<int> rowEnds;
    for (Patch& patch : patches) {
        if (patch.isFlat) continue;
        const glm::ivec2 from(patch.texels.min - 1.0f);
        const glm::ivec2 size(patch.texels.Size() + 2.0f);
        auto row = std::ranges::find_if(rowEnds, [&](int end) { return end + size.x <= compact.width; });
        if (row == rowEnds.end()) {
            row = rowEnds.insert(row, 0);
            compact.height += kCellSide + 2;
            compact.data.resize(static_cast<std::size_t>(compact.width) * compact.height);
        }
        const glm::ivec2 to(std::exchange(*row, *row + size.x), (row - rowEnds.begin()) * (kCellSide + 2));
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                compact.At(to.x + x, to.y + y) =
                    image.At(Clamp(from.x + x, 0, image.width - 1), Clamp(from.y + y, 0, image.height - 1));
            }
        }
        patch.shift = to - from;
    }
    // Even a picture that is all flat has to have a texture.
    return compact.IsEmpty() ? Pixels(1, 1) : compact;
}

}  // namespace

Raster Raster::Whole(Pixels image, const Area& frame) {
    Premultiply(image);
    Raster raster;
    raster.fullSize = Vec2(image.width, image.height);
    raster.content = {Vec2(0.0f), raster.fullSize};
    raster.texelToLocal = Affine::Fit(raster.content, {{frame.min.x, frame.max.y}, {frame.max.x, frame.min.y}});
    raster.pixels = std::move(image);
    return raster;
}

Raster Raster::Trimmed(Pixels image, const Area& frame, bool mayCompact) {
    Raster raster = Whole(std::move(image), frame);
    const Pixels whole = std::exchange(raster.pixels, {});
    const Block content = FindContent(whole);
    if (content.Width() <= 0) return raster;

    const int area = content.Width() * content.Height();
    raster.content = content.ToRect();
    if (area >= kMinPatchedArea) raster.patches = CutIntoPatches(whole, content);
    raster.isCompact = mayCompact && area >= kMinCompactedArea &&
                       CompactedArea(raster.patches) <= kMaxCompactedShare * static_cast<float>(area);
    if (raster.isCompact) {
        raster.pixels = Compact(whole, raster.patches);
        return raster;
    }
    raster.corner = raster.content.min - 1.0f;
    raster.pixels = Pixels(content.Width() + 2, content.Height() + 2);
    for (int y = 0; y < content.Height(); ++y) {
        std::copy_n(&whole.At(content.left, content.top + y), content.Width(), &raster.pixels.At(1, y + 1));
    }
    return raster;
}

bool HasPlainRows(const Pixels& image) {
    for (int y = 0; y < image.height; ++y) {
        const auto isLikeTheFirst = [&](Pixel pixel) { return IsClose(pixel, image.At(0, y)); };
        if (!std::all_of(&image.At(0, y), &image.At(0, y) + image.width, isLikeTheFirst)) return false;
    }
    return true;
}

Pixels Shrink(const Pixels& image, int width, int height) {
    if (width >= image.width || height >= image.height) return image;
    Pixels small(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Block source{x * image.width / width, y * image.height / height, (x + 1) * image.width / width,
                               (y + 1) * image.height / height};
            Vec4 sum(0.0f);
            for (int row = source.top; row < source.bottom; ++row) {
                for (int column = source.left; column < source.right; ++column) {
                    const Pixel pixel = image.At(column, row);
                    sum += Vec4(pixel.r, pixel.g, pixel.b, 1.0f) * static_cast<float>(pixel.a);
                }
            }
            const glm::u8vec4 mean(glm::round(
                Vec4(Vec3(sum) / std::max(sum.a, 1.0f), sum.a / static_cast<float>(source.Width() * source.Height()))));
            small.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return small;
}

}  // namespace engine
