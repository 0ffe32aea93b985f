/*
 * Fits the game's area into windows of many shapes and checks its size, its place between the bars
 * and the mapping of points. The area keeps a width between 4/3 and 5/2 of its height and is
 * centred in what is left. FitToWindow sets the state that the other calls read, so it comes first
 * in each test.
 */
#include "engine/core/Screen.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

using ScreenTest = EngineFixture;

TEST_F(ScreenTest, TheGameTakesTheWidestPartOfTheWindowWhoseShapeItIsLaidOutFor) {
    struct Case {
        glm::ivec2 window, area, origin;
    };
    const Case cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0}},     {{1024, 768}, {1024, 768}, {0, 0}},
        {{2700, 1080}, {2700, 1080}, {0, 0}},   {{720, 1280}, {720, 540}, {0, 370}},
        {{1080, 1920}, {1080, 810}, {0, 555}},  {{1000, 1000}, {1000, 750}, {0, 125}},
        {{3840, 1080}, {2700, 1080}, {570, 0}}, {{2400, 240}, {600, 240}, {900, 0}},
        {{1023, 768}, {1023, 767}, {0, 0}},     {{1, 1}, {1, 1}, {0, 0}},
    };
    // A window of 720x1280 is too tall: 720 / (4/3) = 540, and (1280 - 540) / 2 = 370 goes below
    // and above. A window of 1x1 keeps one pixel, although 4:3 would give it a height of 0.75.
    for (const Case& shape : cases) {
        Screen::FitToWindow(shape.window.x, shape.window.y);
        EXPECT_EQ(Screen::WindowSize(), shape.window);
        EXPECT_EQ(glm::ivec2(Screen::Size()), shape.area) << shape.window.x << "x" << shape.window.y;
        EXPECT_EQ(Screen::Origin(), shape.origin) << shape.window.x << "x" << shape.window.y;
    }
}

TEST_F(ScreenTest, PointsOfTheWindowMapThroughTheBars) {
    Screen::FitToWindow(1000, 1000);  // a game 750 pixels tall, between bars 125 pixels tall
    // Fractions of the window count y against the direction of the game's pixels: (1 - 1.0) * 1000
    // - 125 = -125, which lies in a bar.
    EXPECT_EQ(Screen::FromWindow({0.0f, 1.0f}), Vec2(0, -125));
    EXPECT_EQ(Screen::FromWindow({0.5f, 0.5f}), Vec2(500, 375));
    EXPECT_EQ(Screen::FromWindow({1.0f, 0.125f}), Vec2(1000, 750));
    EXPECT_TRUE(Screen::Contains(Screen::FromWindow({1.0f, 0.125f})));
    EXPECT_FALSE(Screen::Contains(Screen::FromWindow({0.5f, 0.1f})));
    EXPECT_FALSE(Screen::Contains(Screen::FromWindow({0.5f, 0.9f})));
    for (const Vec2& pixel : {Vec2(0, 0), Vec2(250, 700), Vec2(1000, 750)}) {
        EXPECT_EQ(Screen::FromWindow(Screen::ToWindow(pixel)), pixel);
    }
}

TEST_F(ScreenTest, OnlyANewSizeOfTheGameIsAResize) {
    int resizes = 0;
    Screen::OnResized().Add(kNoOwner, [&] { ++resizes; });
    Screen::FitToWindow(720, 1280);
    Screen::FitToWindow(720, 1000);
    EXPECT_EQ(resizes, 1) << "the bars only grew";
    EXPECT_EQ(Screen::Origin(), glm::ivec2(0, 230));
    Screen::FitToWindow(720, 540);
    // At 2.4 to 1 this window needs no bars, so the game itself shrinks to 720x300, the second
    // resize.
    Screen::FitToWindow(720, 300);
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(Screen::Origin(), glm::ivec2(0, 0));
}

}  // namespace
