#include "engine/render/Picture.h"
#include "engine/render/backend/RasterCache.h"
#include "support/DrawingFixture.h"

using namespace engine;

namespace {

/// Just small enough to share a page: one to a column, so four to a shelf, four shelves on the first page and two on
/// each other.
constexpr int kSide = 390;
/// Enough to fill the first two pages and to begin the third.
constexpr int kPictureCount = 25;

/// A bitmap with no flat part, so that it keeps all its texels.
AssetRef<Picture> Busy(int seed) {
    Pixels pixels(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto value = static_cast<std::uint8_t>(x * 7 ^ y * 13 ^ seed);
            pixels.At(x, y) = {value, static_cast<std::uint8_t>(255 - value), 90, 255};
        }
    }
    return Picture::FromPixels(std::move(pixels));
}

class Atlas : public DrawingFixture {
protected:
    const RasterCache::Entry* Get(const Picture& picture) { return rasters.Get({picture, Picture::kPixelsPerUnit}); }

    RasterCache rasters;
};

TEST_F(Atlas, BehindAnOpaqueOverlayItGivesUpTheExtraPagesAndKeepsTheFirst) {
    std::vector<AssetRef<Picture>> pictures;
    for (int i = 0; i < kPictureCount; ++i) pictures.push_back(Busy(i));
    const glm::ivec2 screen(kScreenSide);
    rasters.BeginFrame(screen, false);
    std::vector<const RasterCache::Entry*> entries;
    for (const auto& picture : pictures) entries.push_back(Get(*picture));
    ASSERT_EQ(rasters.PageCount(), 3u);

    // Pictures that stay in sight all the while keep the extra pages alive without this.
    rasters.BeginFrame(screen, true);
    rasters.ShedExtraPages();
    EXPECT_EQ(rasters.PageCount(), 1u);
    EXPECT_EQ(Get(*pictures.front()), entries.front()) << "what the first page holds is not made again";
    const RasterCache::Entry* remade = Get(*pictures.back());
    ASSERT_NE(remade, nullptr);
    EXPECT_NE(remade->texture, nullptr);
    EXPECT_EQ(rasters.PageCount(), 2u) << "the first page is full, and was used a frame ago";
}

}  // namespace
