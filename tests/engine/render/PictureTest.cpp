#include "engine/content/Assets.h"
#include "engine/render/Picture.h"
#include "engine/render/TextLayout.h"
#include "engine/render/backend/ShelfPacker.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Pictures = EngineFixture;
using TextLayouts = EngineFixture;

TEST_F(Pictures, SurviveEncodingAndDecoding) {
    Pixels pixels(5, 3, {200, 100, 50, 255});
    EXPECT_EQ(Picture::FromBytes(pixels.EncodeJpg())->ToPixels().width, 5);
    pixels.At(4, 0) = {1, 2, 3, 4};
    EXPECT_EQ(Picture::FromBytes(pixels.EncodePng())->ToPixels().data, pixels.data);
}

TEST_F(Pictures, RefuseForeignTruncatedAndOversizedBytes) {
    const Pixels wide(Pixels::kMaxSide + 1, 1);
    for (const std::string& bytes : {std::string(), std::string("<svg viewBox='0 0 1 1'></svg>"),
                                     Pixels(8, 8).EncodePng().substr(0, 30), wide.EncodePng(), wide.EncodeJpg()}) {
        EXPECT_FALSE(Picture::FromBytes(bytes));
    }
}

TEST_F(Pictures, ABrokenFileIsNamed) {
    AddContent("test_torn.svg", R"(<svg viewBox="0 0 10 10"><rect width=")");
    EXPECT_FALSE(Assets::Load<Picture>("test_torn"));
    EXPECT_TRUE(log.TakeError("test_torn.svg"));
}

TEST_F(TextLayouts, WrapAtSpacesAlignAndShrinkToFit) {
    const TextStyle style{.size = 20, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
    const Area box{{}, {TextLayout::Measure("große Straße", style).x, 200}};
    TextLayout layout;
    layout.Arrange("große Straße für\nGrumo", style, box);
    EXPECT_EQ(layout.LineCount(), 3);
    EXPECT_EQ(layout.Glyphs()[3].character, U'ß');
    EXPECT_NEAR(glm::distance(layout.Extent().max, box.max), 0.0f, 0.01f);

    layout.Arrange("Baustellenfahrzeug", {.size = 40, .minSize = 5}, box);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_LE(layout.Extent().Size().x, box.Size().x * 1.01f);
    EXPECT_GT(layout.Extent().Size().x, box.Size().x * 0.9f);

    layout.Arrange("a\xff\xc3", style, box);
    EXPECT_EQ(layout.Glyphs().size(), 3u);
}

TEST(ShelfPackers, GiveFreedSpaceToRectanglesOfAnyHeight) {
    ShelfPacker packer({64, 64});
    std::vector<glm::ivec2> places;
    while (const auto place = packer.Allocate({16, 16})) places.push_back(*place);
    ASSERT_EQ(places.size(), 16u);
    for (std::size_t i = 0; i < places.size(); ++i) packer.Free(places[i * 7 % places.size()], 16);
    EXPECT_TRUE(packer.Allocate({64, 54}));
}

}  // namespace
