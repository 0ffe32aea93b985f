/*
 * Exercises picture encoding and decoding, text layout and the shelf packer, mostly by round trips
 * and by input that has to be refused. Pictures are built as Pixels, encoded, damaged where a case
 * calls for it, and given to Picture::FromBytes, which yields nothing for bytes it rejects. The
 * packer tests keep their own record of what was placed, because Free has to be told the position
 * and width again. Random data comes from generators with a fixed seed, so a failure can be
 * repeated.
 */
#include <SDL_rwops.h>

#include "engine/content/Assets.h"
#include "engine/render/Picture.h"
#include "engine/render/TextLayout.h"
#include "engine/render/backend/ShelfPacker.h"
#include "engine/render/backend/Surface.h"
#include "support/EngineFixture.h"
#include "support/ProgressiveJpeg.h"

#include <glm/vector_relational.hpp>
#include <random>

using namespace engine;

namespace {

using Pictures = EngineFixture;
using TextLayouts = EngineFixture;

TEST_F(Pictures, SurviveEncodingAndDecoding) {
    Pixels pixels(5, 3, {200, 100, 50, 255});
    EXPECT_EQ(Picture::FromBytes(pixels.EncodeJpg())->ToPixels().width, 5);
    // At alpha 4 a detour through premultiplied colour would round 1, 2 and 3 to 0, so the exact
    // comparison also shows that colour and alpha are kept apart. The JPEG above is lossy and is
    // checked for its width only.
    pixels.At(4, 0) = {1, 2, 3, 4};
    EXPECT_EQ(Picture::FromBytes(pixels.EncodePng())->ToPixels().data, pixels.data);
}

TEST_F(Pictures, RefuseForeignTruncatedAndOversizedBytes) {
    const Pixels wide(Pixels::kMaxSide + 1, 1);
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so a cut at 30 ends inside the
    // header.
    for (const std::string& bytes : {std::string(), std::string("<svg viewBox='0 0 1 1'></svg>"),
                                     Pixels(8, 8).EncodePng().substr(0, 30), wide.EncodePng(), wide.EncodeJpg()}) {
        EXPECT_FALSE(Picture::FromBytes(bytes));
    }
}

/// A picture of noise, whose compressed data is long enough to be cut in the middle.
Pixels Noise() {
    // Random red and green values hardly compress, which keeps half of the file well inside the
    // image data.
    std::mt19937 random(7);
    Pixels pixels(64, 64);
    for (Pixel& pixel : pixels.data) pixel = {std::uint8_t(random()), std::uint8_t(random()), 50, 255};
    return pixels;
}

TEST_F(Pictures, RefuseAFileCutBeforeItsEnd) {
    const std::string jpg = Noise().EncodeJpg();
    const std::string png = Noise().EncodePng();
    // A segment that holds an end marker of its own, as a thumbnail in a camera's notes does.
    const std::string notes = std::string("\xFF\xE1\x00\x06\xFF\xD9\xFF\xD9", 8);
    // The segment goes in right after the two-byte start marker. Its length field of 6 counts
    // itself, which leaves four bytes of payload: two false end markers. The string needs its
    // explicit size of 8 because it contains a zero byte.
    const std::string annotated = jpg.substr(0, 2) + notes + jpg.substr(2);
    // The cuts follow the formats: a JPEG ends in a two-byte marker, a PNG in an empty chunk of 4
    // + 4 + 4 = 12 bytes. The annotated file still holds end markers after its cut, so finding one
    // anywhere does not prove the file whole.
    const std::pair<const char*, std::string> kCases[] = {
        {"JpgWithoutItsEnd", jpg.substr(0, jpg.size() - 2)},
        {"JpgCutInItsScan", jpg.substr(0, jpg.size() / 2)},
        {"AnnotatedJpgCut", annotated.substr(0, annotated.size() / 2)},
        {"PngWithoutItsEnd", png.substr(0, png.size() - 12)},
        {"PngCutInItsData", png.substr(0, png.size() / 2)},
    };
    for (const auto& [name, bytes] : kCases) EXPECT_FALSE(Picture::FromBytes(bytes)) << name;

    // Zeros after the end marker are accepted, so looking at just the last two bytes would not be
    // a sufficient check.
    for (const std::string& whole : {jpg, annotated, jpg + std::string(16, '\0'), png}) {
        EXPECT_EQ(Picture::FromBytes(whole)->ToPixels().width, 64);
    }
}

TEST_F(Pictures, RefuseAJpegOfMoreScansThanAnyEncoderMakes) {
    const int kMostAcScans = Pixels::kMaxScans - 1;  // After the scan of the first coefficients.
    for (const int acScans : {1, 9, kMostAcScans}) {
        const AssetRef<Picture> picture = Picture::FromBytes(ProgressiveJpeg(24, 16, acScans));
        ASSERT_TRUE(picture) << acScans;
        EXPECT_EQ(picture->ToPixels().At(23, 15), (Pixel{128, 128, 128, 255}));
    }
    // The first count is one scan over the limit, the second far beyond it.
    for (const int acScans : {kMostAcScans + 1, 60'000})
        EXPECT_FALSE(Picture::FromBytes(ProgressiveJpeg(24, 16, acScans)));
}

/// What SDL saves into may be sought in and read back, as a file is.
TEST(StreamsIntoBytes, WorkAsAFileDoes) {
    std::string bytes;
    SDL_RWops* stream = StreamInto(bytes);
    ASSERT_TRUE(stream);
    EXPECT_EQ(SDL_RWwrite(stream, "header--body", 1, 12), 12u);
    EXPECT_EQ(SDL_RWsize(stream), 12);
    // Offset 6 is where the two dashes start, and the write replaces them in place without moving
    // "body".
    EXPECT_EQ(SDL_RWseek(stream, 6, RW_SEEK_SET), 6);
    EXPECT_EQ(SDL_RWwrite(stream, "::", 2, 1), 1u);

    // Four bytes are read at most, so the fifth stays zero and ends the string for the comparison.
    char read[5] = {};
    EXPECT_EQ(SDL_RWseek(stream, -4, RW_SEEK_END), 8);
    EXPECT_EQ(SDL_RWread(stream, read, 2, 3), 2u) << "only whole objects";
    EXPECT_STREQ(read, "body");
    EXPECT_EQ(SDL_RWtell(stream), 12);
    // A seek to before the start fails and leaves the position at 12, the end, which is why the
    // next read gets nothing.
    EXPECT_EQ(SDL_RWseek(stream, -13, RW_SEEK_CUR), -1);
    EXPECT_EQ(SDL_RWread(stream, read, 1, 1), 0u);

    // Seeking past the end is allowed. The write at 14 fills bytes 12 and 13 with zeros, giving 15
    // bytes in all.
    EXPECT_EQ(SDL_RWseek(stream, 2, RW_SEEK_END), 14);
    EXPECT_EQ(SDL_RWwrite(stream, "!", 1, 1), 1u);
    EXPECT_EQ(SDL_RWclose(stream), 0);
    EXPECT_EQ(bytes, std::string("header::body\0\0!", 15));
}

TEST_F(Pictures, ABrokenFileIsNamed) {
    AddContent("test_torn.svg", R"(<svg viewBox="0 0 10 10"><rect width=")");
    EXPECT_FALSE(Assets::Load<Picture>("test_torn"));
    EXPECT_TRUE(log.TakeError("test_torn.svg"));
}

TEST_F(TextLayouts, WrapAtSpacesAlignAndShrinkToFit) {
    const TextStyle style{.size = 20, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
    // The box is exactly as wide as the first two words, so "für" has to wrap and the line break
    // adds a third line.
    const Area box{{}, {TextLayout::Measure("große Straße", style).x, 200}};
    TextLayout layout;
    layout.Arrange("große Straße für\nGrumo", style, box);
    EXPECT_EQ(layout.LineCount(), 3);
    // Glyphs count characters and not bytes: ß takes two bytes in UTF-8 but is the single glyph at
    // index 3.
    EXPECT_EQ(layout.Glyphs()[3].character, U'ß');
    EXPECT_NEAR(glm::distance(layout.Extent().max, box.max), 0.0f, 0.01f);

    // A single word has no space to wrap at, so only a smaller size can make it fit. The lower
    // bound of 0.9 catches shrinking further than needed.
    layout.Arrange("Baustellenfahrzeug", {.size = 40, .minSize = 5}, box);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_LE(layout.Extent().Size().x, box.Size().x * 1.01f);
    EXPECT_GT(layout.Extent().Size().x, box.Size().x * 0.9f);

    // A byte that is invalid in UTF-8 and a lead byte without its continuation each still produce
    // one glyph.
    layout.Arrange("a\xff\xc3", style, box);
    EXPECT_EQ(layout.Glyphs().size(), 3u);
}

TEST(ShelfPackers, GiveFreedSpaceToRectanglesOfAnyHeight) {
    ShelfPacker packer({64, 64});
    std::vector<glm::ivec2> places;
    while (const auto place = packer.Allocate({16, 16})) places.push_back(*place);
    ASSERT_EQ(places.size(), 16u);
    // 7 and 16 share no factor, so i * 7 % 16 visits each place once, in the order 0, 7, 14, 5 and
    // so on. Free space must merge whatever the order.
    for (std::size_t i = 0; i < places.size(); ++i) packer.Free(places[i * 7 % places.size()], 16);
    EXPECT_TRUE(packer.Allocate({64, 54}));
}

TEST(ShelfPackers, LeaveTheWidthBesideATallPictureToPicturesOfOtherHeights) {
    ShelfPacker packer({2048, 272});
    // Only 272 - 250 = 22 rows remain above this picture, so the heights 40, 100 and 200 fit only
    // beside it.
    ASSERT_EQ(packer.Allocate({60, 250}), glm::ivec2(0, 0));
    for (const int height : {16, 40, 100, 200}) EXPECT_TRUE(packer.Allocate({300, height})) << height;
    EXPECT_TRUE(packer.Allocate({1000, 40})) << "across two columns";
}

TEST(ShelfPackers, NeverOverlapAndTakeEverythingBack) {
    const glm::ivec2 pageSize(2048, 1024);
    ShelfPacker packer(pageSize);
    std::mt19937 random(7);
    struct Placed {
        glm::ivec2 position, size;
    };
    std::vector<Placed> placed;
    const auto fill = [&] {
        for (int i = 0; i < 300; ++i) {
            // Every ninth rectangle is wide and flat, the rest are at most 512 wide, so both kinds
            // compete for the same page.
            const bool isWide = i % 9 == 0;
            const glm::ivec2 size(std::uniform_int_distribution(isWide ? 513 : 1, isWide ? 2048 : 512)(random),
                                  std::uniform_int_distribution(1, isWide ? 78 : 400)(random));
            // A full page is an expected outcome here; only rectangles that got a place are
            // recorded.
            if (const auto position = packer.Allocate(size)) placed.push_back({*position, size});
        }
    };
    const auto expectApart = [&] {
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Placed& a = placed[i];
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(a.position, glm::ivec2(0))) &&
                        glm::all(glm::lessThanEqual(a.position + a.size, pageSize)));
            for (std::size_t j = i + 1; j < placed.size(); ++j) {
                const Placed& b = placed[j];
                // Two rectangles overlap when they do so on both axes. The strict comparison lets
                // edges touch: spans 0 to 16 and 16 to 32 are apart, since 16 < 16 is false.
                ASSERT_FALSE(glm::all(glm::lessThan(a.position, b.position + b.size)) &&
                             glm::all(glm::lessThan(b.position, a.position + a.size)))
                    << i << " and " << j;
            }
        }
    };
    fill();
    // Without enough rectangles the pairwise check would pass while proving little.
    ASSERT_GT(placed.size(), 40u);
    expectApart();
    std::vector<Placed> kept;
    // Freeing every other rectangle leaves scattered holes for the second fill to reuse.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i % 2 == 0) {
            packer.Free(placed[i].position, placed[i].size.x);
        } else {
            kept.push_back(placed[i]);
        }
    }
    placed = std::move(kept);
    fill();
    expectApart();
    for (const Placed& rectangle : placed) packer.Free(rectangle.position, rectangle.size.x);
    // 800 of the 1024 rows at full width are available only if the freed pieces have merged again.
    EXPECT_TRUE(packer.Allocate({2048, 800}));
}

}  // namespace
