#include <chrono>
#include <thread>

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
    /// Asks again in each frame that follows, until another thread has made the raster, for at most a second.
    const RasterCache::Entry* GetOnceMade(const Picture& picture) {
        constexpr int kMaxFrames = 200;
        const RasterCache::Entry* entry = Get(picture);
        for (int frame = 0; frame < kMaxFrames && !entry; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            rasters.BeginFrame(glm::ivec2(kScreenSide), true);
            entry = Get(picture);
        }
        return entry;
    }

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
    const RasterCache::Entry* remade = GetOnceMade(*pictures.back());
    ASSERT_NE(remade, nullptr);
    EXPECT_NE(remade->texture, nullptr);
    EXPECT_EQ(rasters.PageCount(), 2u) << "the first page is full, and was used a frame ago";
}

TEST_F(Atlas, ABigBitmapFirstShowsOnceItsRasterIsMadeOnAnotherThread) {
    const glm::ivec2 screen(kScreenSide);
    const AssetRef<Picture> alone = Busy(1);
    const AssetRef<Picture> bitmap = Busy(2);
    const AssetRef<Picture> drawing =
        Picture::FromSvg(R"(<svg viewBox="0 0 390 390"><rect width="390" height="390" fill="#48c"/></svg>)");
    ASSERT_NE(drawing, nullptr);

    rasters.BeginFrame(screen, false);
    EXPECT_NE(Get(*alone), nullptr) << "a frame drawn on its own, as a picture of the screen is, has it at once";

    rasters.BeginFrame(screen, true);
    EXPECT_EQ(Get(*bitmap), nullptr)
        << "while frames follow on, a bitmap's first raster is not made on the main thread";
    EXPECT_NE(Get(*drawing), nullptr) << "a drawing, which may have been on screen a frame ago, shows at once";
    const RasterCache::Entry* made = GetOnceMade(*bitmap);
    ASSERT_NE(made, nullptr) << "it shows within a second";
    EXPECT_NE(made->texture, nullptr);
    EXPECT_EQ(made->size, glm::ivec2(kSide + 2)) << "at its full size, in a clear ring";
}

}  // namespace
