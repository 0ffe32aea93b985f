/*
 * Turns an image with straight alpha into a premultiplied raster that maps its texels to local
 * units, and scales images down. `Trimmed` starts from `Whole`, then either keeps just the texels
 * that the patches need or crops the image to its content. `Shrink` weights colours by straight
 * alpha, so it has to run before either of them premultiplies.
 */
#include "engine/render/backend/Raster.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

/// Smaller pictures are not worth cutting up.
constexpr int kMinPatchedArea = 160 * 160;
/// Bigger pictures drop the texels of their flat and empty patches, if that leaves at most this share.
constexpr int kMinCompactedArea = 300 * 300;
constexpr float kMaxCompactedShare = 0.7f;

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
        // Adding 127 rounds to nearest: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
        const auto scale = [&](std::uint8_t channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

/// Moves the block's rows to the front, which never overtakes the rows still to be moved, and drops the rest.
Pixels CropInPlace(Pixels image, const Block& block) {
    Pixel* const front = image.data.data();
    for (int y = 0; y < block.Height(); ++y) {
        // Source and target may overlap within the one buffer, which `memcpy` does not allow.
        std::memmove(front + static_cast<std::size_t>(y) * block.Width(), &image.At(block.left, block.top + y),
                     sizeof(Pixel) * block.Width());
    }
    image.width = block.Width();
    image.height = block.Height();
    image.data.resize(static_cast<std::size_t>(image.width) * image.height);
    return image;
}

Block FindContent(const Pixels& image) {
    // Starts inside out, so that the first row with content sets all four sides. An image that
    // shows nothing keeps a width of zero or less, which `Trimmed` tests for.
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

}  // namespace

Raster Raster::Whole(Pixels image, const Area& frame) {
    Premultiply(image);
    Raster raster;
    raster.fullSize = Vec2(image.width, image.height);
    raster.content = {Vec2(0.0f), raster.fullSize};
    // The target has its y swapped: texel rows count downwards while local y grows upwards, so row
    // 0 lands on `frame.max.y`.
    raster.texelToLocal = Affine::Fit(raster.content, {{frame.min.x, frame.max.y}, {frame.max.x, frame.min.y}});
    raster.pixels = std::move(image);
    return raster;
}

Raster Raster::Trimmed(Pixels image, const Area& frame, bool mayCompact) {
    Raster raster = Whole(std::move(image), frame);
    Pixels whole = std::exchange(raster.pixels, {});
    const Block content = FindContent(whole);
    // Nothing visible: the raster goes back without pixels, and the cache then makes no texture
    // for it.
    if (content.Width() <= 0) return raster;

    const int area = content.Width() * content.Height();
    raster.content = content.ToRect();
    // One texel more on each side lets the edge of the content fade out.
    const Area reach{glm::max(raster.content.min - 1.0f, 0.0f), glm::min(raster.content.max + 1.0f, raster.fullSize)};
    if (area >= kMinPatchedArea) raster.patches = CutIntoPatches(whole, reach);
    // Content of 400 by 400 is 160000 texels, so it is compacted if its patches need at most
    // 112000. Any area that passes the second test has been cut into patches above, since that
    // limit is the lower one.
    raster.isCompact = mayCompact && area >= kMinCompactedArea &&
                       CompactedArea(raster.patches) <= kMaxCompactedShare * static_cast<float>(area);
    if (raster.isCompact) {
        raster.pixels = Compact(whole, raster.patches);
        return raster;
    }
    raster.corner = raster.content.min;
    raster.clearRing = 1;
    raster.pixels = CropInPlace(std::move(whole), content);
    return raster;
}

Pixels Shrink(const Pixels& image, int width, int height) {
    // Never enlarges: if either side would not get smaller, the image comes back at its own size.
    // Past this line each source block is at least one texel wide and high. From 10 texels to 4,
    // the blocks start at 0, 2, 5 and 7.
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
                    // Weighting by alpha keeps the hidden colour of transparent texels out of the
                    // mean. An opaque red texel beside a transparent one gives full red at half
                    // alpha. The lower bound of 1 below avoids dividing by zero where the whole
                    // block is transparent.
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
