/*
 * Draws small scenes through the whole renderer and checks single pixels, whole frames or draw
 * call counts. The tests spawn objects from text, call Draw, then read colours back with ColorAt,
 * which takes world positions, not pixels. The expected numbers follow from two scales: the 320
 * pixel square screen shows 16 world units, so 20 pixels to a unit, and 40 units of an SVG make
 * one world unit. SVG y runs down while world y runs up, so a shape with negative y lies above its
 * object's position. A change to a scene shows only after another Draw.
 */
#include "engine/content/Assets.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/DrawingFixture.h"

using namespace engine;

namespace {

// Black doubles as the empty screen, so a black shape could not be told from nothing.
constexpr std::uint32_t kNothing = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBright = 0xFFFFFF;

class Drawing : public DrawingFixture {
protected:
    /// A sprite with the given fields, on an object with the given fields.
    SpriteRenderer& Sprite(std::string_view fields, std::string_view object = "position: [0, 0]") {
        // The doubled braces come out as single ones: "sprite: test_flag" gives {name: Sprite,
        // position: [0, 0], components: [SpriteRenderer: {sprite: test_flag}]}. An object text
        // that is passed replaces the default position as a whole.
        return Spawn<SpriteRenderer>(
            fmt::format("{{name: Sprite, {}, components: [SpriteRenderer: {{{}}}]}}", object, fields));
    }
};

class Sketch : public Renderer {
public:
    // Must be set before the first Draw, as calling an empty std::function throws.
    std::function<void(DrawList&)> draw;

    // Far larger than the 16 units in view, so that the sketch is not left out as unseen, wherever
    // its callback draws.
    Area LocalBounds() const override { return Area::Around({}, Vec2(100.0f)); }
    void Draw(DrawList& list) override { draw(list); }
};

TEST_F(Drawing, APictureLiesAroundItsPivotAndBlends) {
    AddContent("test_post.svg",
               R"(<svg viewBox="0 -160 80 160"><rect y="-160" width="80" height="80" fill="#0000FF"/></svg>)");
    // The view box of 80 by 160 makes 2 by 4 units, with the SVG's origin as the pivot at its
    // lower left corner: from (3, 1) to (5, 5). Only the upper half is painted, so (4, 2) is
    // inside the bounds and still empty.
    const SpriteRenderer& post = Sprite("sprite: test_post", "position: [3, 1]");
    // The flag is red on the left and green on the right. Flipped, it has green at x -5, and its
    // alpha of 0x80 over black halves 0x00FF00 to 0x008000.
    Sprite("sprite: test_flag, flipX: true, color: '#FFFFFF80'", "position: [-4, -4]");
    Draw();
    EXPECT_EQ(Flattened(post.WorldBounds()), (Area{{3, 1}, {5, 5}}));
    EXPECT_THAT(ColorAt(4, 4), LooksLike(kBlue));
    EXPECT_THAT(ColorAt(4, 2), LooksLike(kNothing));
    EXPECT_THAT(ColorAt(-5, -4), LooksLike(0x008000));
    EXPECT_THAT(ColorAt(-3, -4), LooksLike(0x800000));
}

TEST_F(Drawing, SortsByLayerOrderAndDepth) {
    // Each row wins by one key while the keys after it are equal or speak against it: the layer
    // beats a lower order and a greater depth, the order beats a greater depth, and with equal
    // orders the smaller z lies in front.
    const std::pair<const char*, const char*> frontsOverRed[] = {
        {"sortingLayer: Foreground, order: -9", "position: [0, 0, 9]"},
        {"order: 1", "position: [0, 0, 9]"},
        {"order: 0", "position: [0, 0, -1]"}};
    for (const auto& [fields, place] : frontsOverRed) {
        SpriteRenderer& front = Sprite(fmt::format("sprite: test_square, color: '#0000FF', {}", fields), place);
        SpriteRenderer& back = Sprite("sprite: test_square, color: '#FF0000'");
        Draw();
        EXPECT_THAT(ColorAt(0, 0), LooksLike(kBlue)) << fields;
        DestroyObject(&front);
        DestroyObject(&back);
        // Runs a frame after the destroys, so that this pair is gone before the next one is
        // spawned in the same place.
        Step();
    }
}

TEST_F(Drawing, AGroupSortsAsOne) {
    Sprite("sprite: test_square, color: '#0000FF', order: 2", "position: [2, 0]");
    // The children's orders, 9 and 8, count only within the group, which as a whole has order 1
    // and so lies under the blue square of order 2. Were they compared directly, green would cover
    // (1, 0) too.
    Spawn(R"(
        name: Group
        components: [SortingGroup: {order: 1}]
        children:
          - {name: Top, components: [SpriteRenderer: {sprite: test_square, color: '#00FF00', order: 9}]}
          - {name: Bottom, components: [SpriteRenderer: {sprite: test_square, color: '#FF0000', order: 8}]})");
    Draw();
    EXPECT_THAT(ColorAt(-1, 0), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(1, 0), LooksLike(kBlue));
}

TEST_F(Drawing, CamerasStackByDepthAndSeeTheirOwnLayers) {
    camera->layers = LayerMask::Of(0);
    Sprite("sprite: test_square, color: '#FF0000', order: 5");
    Sprite("sprite: test_square, color: '#0000FF'", "layer: UI");
    // Twice the main camera's size shows the blue square at half scale, reaching 1 unit from the
    // middle instead of 2. So x 1.5 shows what the upper camera leaves there: the red below, or
    // its own background once it clears.
    auto& upper =
        Spawn<Camera>("{name: Upper, components: [Camera: {size: 16, depth: 1, clear: false, layers: [UI]}]}");
    Draw();
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kBlue));
    EXPECT_THAT(ColorAt(1.5f, 0), LooksLike(kRed));
    upper.clear = true;
    upper.background = Color::Hex(kGreen);
    Draw();
    EXPECT_THAT(ColorAt(1.5f, 0), LooksLike(kGreen));
    EXPECT_EQ(Camera::Main(), camera.Get());
}

TEST_F(Drawing, ManySpritesTakeOneDrawCallAndUnseenOnesNone) {
    for (int i = 0; i < 200; ++i) {
        Sprite(i % 2 ? "sprite: test_flag" : "sprite: test_square", fmt::format("position: [{}, 0]", i * 0.01f));
    }
    // Lies far outside the view. Its other material could not join the batch, so drawing it would
    // raise the count above one.
    Sprite("sprite: test_flag, material: Grayscale", "position: [40, 0]");
    Draw();
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(Drawing, TilesMeetWithoutASeamAndEdgesHaveNoDarkFringe) {
    AddDrawing("test_disc", R"(<circle r="70" fill="#FFFFFF"/>)");
    // The odd fractions put tile edges between pixels, where a seam would show. At 0.77 the 40
    // units still span 30.8, so white must fill the whole screen, under the disc's soft edge as
    // well.
    Sprite("sprite: test_square, size: [40, 40], tiled: true", "position: [0.013, 0.021], scale: 0.77");
    Sprite("sprite: test_disc, order: 1", "position: [0.31, 0.17], rotation: 20");
    EXPECT_EQ(CountDifferences(Draw(), Pixels(kScreenSide, kScreenSide, {255, 255, 255, 255}), 1), 0);
}

TEST_F(Drawing, ABigPictureLooksTheSameThoughItIsCutIntoPatches) {
    AddDrawing("test_view", R"svg(
        <linearGradient id="fade" x2="0" y2="1"><stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF"/></linearGradient>
        <rect x="-160" y="-160" width="320" height="320" fill="url(#fade)"/><circle cx="40" cy="20" r="70" fill="#00FF00"/>)svg",
               320);
    // 320 SVG units make 8 world units, doubled to 16: the picture covers the screen exactly, one
    // SVG unit to a pixel, and can be compared with its own raster.
    const SpriteRenderer& view = Sprite("sprite: test_view", "scale: 2");
    EXPECT_EQ(CountDifferences(Draw(), view.Sprite()->ToPixels()), 0);
    EXPECT_EQ(Graphics::DrawCalls(), 2);
    EXPECT_THAT(ColorAt(-7, 0), LooksLike(0x80007F));
}

TEST_F(Drawing, ABigTurnedPictureHasNoPinholes) {
    AddDrawing("test_wheel",
               R"(<rect x="-80" y="-80" width="160" height="160" fill="#FF0000"/><circle r="30" fill="#FF00FF"/>)");
    // The square is 24 units wide, so at any angle it reaches at least 12 from the middle, beyond
    // the screen's corners at about 11.3. The circle's radius is 0.75 times 6, or 4.5, between the
    // two points sampled.
    const SpriteRenderer& wheel = Sprite("sprite: test_wheel", "scale: 6");
    for (const float angle : {7.0f, 33.3f, 121.0f}) {
        wheel.GetTransform().SetAngle(angle);
        // Red and magenta both have full red, so a pixel with less is a hole.
        EXPECT_TRUE(std::ranges::all_of(Draw().data, [](Pixel pixel) { return pixel.r == 255; })) << angle;
        EXPECT_THAT(ColorAt(4.3f, 0), LooksLike(0xFF00FF));
        EXPECT_THAT(ColorAt(4.7f, 0), LooksLike(kRed));
    }
}

TEST_F(Drawing, AStretchedSkyKeepsItsGradient) {
    AddDrawing("test_sky", R"svg(
        <linearGradient id="fade" x2="0" y2="1"><stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF"/></linearGradient>
        <rect x="-80" y="-80" width="160" height="160" fill="url(#fade)"/>)svg");
    // Four times 4 units is the screen's height, so y 4 is a quarter of the way down the gradient:
    // red 0.75 * 255 = 0xBF and blue 0x40.
    Sprite("sprite: test_sky", "scale: [9, 4]");
    Draw();
    EXPECT_THAT(ColorAt(-7.9f, 4), LooksLike(0xBF0040));
    EXPECT_THAT(ColorAt(7.9f, -4), LooksLike(0x4000BF));
}

TEST_F(Drawing, NothingIsDrawnBelowAnOpaqueOverlayUntilItLifts) {
    Sprite("sprite: test_flag");
    // It does not keep its promise, which shows what is left out.
    auto& curtain = Spawn<Canvas>("{name: Curtain, components: [Canvas]}");
    Draw();
    for (const bool isOpaque : {true, false}) {
        curtain.SetOpaque(isOpaque);
        // Spawned while the curtain is opaque, and it must still appear once the curtain lifts.
        Sprite("sprite: test_square", "position: [5, 0]");
        Draw();
        EXPECT_THAT(ColorAt(-1, 0), LooksLike(isOpaque ? kNothing : kRed));
        EXPECT_THAT(ColorAt(5, 0), LooksLike(isOpaque ? kNothing : kBright));
    }
}

TEST_F(Drawing, AWindowOfAnotherShapeShowsTheGameBetweenPlainBars) {
    Screen::FitToWindow(kScreenSide, kScreenSide);  // the game 240 pixels tall, between bars 40 pixels tall
    camera->background = Color::Hex(kBlue);
    Sprite("sprite: test_square", "position: [0, 7]");
    Spawn(R"({name: Fade, components: [Canvas: {order: 5}, RawImage: {color: '#FF000080'}]})");
    const Pixels& frame = Draw();
    ASSERT_EQ(glm::ivec2(frame.width, frame.height), glm::ivec2(kScreenSide));
    const Pixel bar{0x24, 0x21, 0x3a, 255};
    // Rows 0 to 39 and 280 to 319 are bars, and 40 and 279 are the game's first and last rows. The
    // exact bar colour shows that neither the blue background nor the fade spills over.
    for (const int x : {0, 160, 319}) {
        for (const int row : {0, 39, 280, 319}) EXPECT_EQ(frame.At(x, row), bar) << x << ", " << row;
        EXPECT_NE(frame.At(x, 40), bar);
        EXPECT_NE(frame.At(x, 279), bar);
    }
    EXPECT_THAT(ColorAt(0, 7.9f), LooksLike(0xFF7F7F)) << "the square under the fade, up to the game's edge";
    EXPECT_THAT(ColorAt(-10.5f, 0), LooksLike(0x80007F)) << "the background under the fade";
}

TEST_F(Drawing, EveryStepOfAColourFadeIsRight) {
    SpriteRenderer& flag = Sprite("sprite: test_flag");
    for (std::uint32_t step = 0; step < 40; ++step) {
        // Green rises by 3 and blue by 12 a step up to 0x203CF0 at step 20, with no carry between
        // channels. The last 19 steps repeat that colour, so the end of the fade is checked as
        // well as its course.
        const std::uint32_t color = 0x200000 + std::min(step, 20u) * 0x00030C;
        flag.SetColorSubstitutions({{{Color::Hex(kRed), Color::Hex(color)}}});
        Draw();
        ASSERT_THAT(ColorAt(-1, 0), LooksLike(color)) << step;
        ASSERT_THAT(ColorAt(1, 0), LooksLike(kGreen)) << step;
    }
    flag.SetColorSubstitutions({});
    Draw();
    EXPECT_THAT(ColorAt(-1, 0), LooksLike(kRed));
}

TEST_F(Drawing, TheAtlasMakesRoomWhenItFillsUp) {
    SpriteRenderer& square = Sprite("sprite: test_square", "scale: 4.5");
    Sprite("sprite: test_flag, order: 1");
    // 89 different colours of a square that fills the screen. The largest, 89 * 0x020101 =
    // 0xB25959, has no carry. The flag, in use throughout, must survive whatever is given up.
    for (std::uint32_t color = 1; color < 90; ++color) {
        square.SetColorSubstitutions({{{kWhite, Color::Hex(color * 0x020101)}}});
        Step();
        Draw();
        ASSERT_THAT(ColorAt(6, 6), LooksLike(color * 0x020101));
        ASSERT_THAT(ColorAt(1, 0), LooksLike(kGreen));
    }
}

TEST_F(Drawing, ABlockOverridesAnInstanceWhichOverridesTheSharedMaterial) {
    AddContent("TestPaint.material", "values: {_Color: '#FFFFFF'}");
    SpriteRenderer& shared = Sprite("sprite: test_square, material: TestPaint", "position: [-5, 0]");
    SpriteRenderer& instanced = Sprite("sprite: test_square, material: TestPaint");
    Sprite("sprite: test_square, material: TestPaint, values: {_Color: '#0000FF'}", "position: [5, 0]");
    // The instance is made before the shared material turns red, so the later change must not
    // reach it.
    instanced.OwnMaterial().SetColor("_Color", Color::Hex(kGreen));
    shared.SharedMaterial()->SetColor("_Color", Color::Hex(kRed));
    Draw();
    EXPECT_THAT(ColorAt(-5, 0), LooksLike(kRed));
    EXPECT_THAT(ColorAt(0, 0), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(5, 0), LooksLike(kBlue));
}

TEST_F(Drawing, AMaskShowsItsInsideOrItsOutside) {
    // SVG y from -80 to 0 is the upper half, and the mask sits at x 2, so the lid covers x 0 to 4
    // and y 0 to 2. Its black fill still reveals: coverage counts, not colour.
    AddDrawing("test_lid", R"(<rect x="-80" y="-80" width="160" height="80" fill="#000000"/>)");
    auto& sprite = Spawn<SpriteRenderer>(R"(
        name: Masked
        components: [SpriteRenderer: {sprite: test_square, mask: ./Mask}]
        children: [{name: Mask, position: [2, 0], components: [SpriteMask: {sprite: test_lid}]}])");
    for (const bool isInverted : {false, true}) {
        sprite.invertMask = isInverted;
        Draw();
        EXPECT_THAT(ColorAt(1, 1), LooksLike(isInverted ? kNothing : kBright));
        EXPECT_THAT(ColorAt(1, -1), LooksLike(isInverted ? kBright : kNothing));
        EXPECT_THAT(ColorAt(-1, 1), LooksLike(isInverted ? kBright : kNothing));
    }
}

TEST_F(Drawing, SlicesKeepTheirBordersAndClipsNest) {
    AddDrawing("test_panel", R"(<rect x="-80" y="-80" width="160" height="160" fill="#FF0000"/>
                                <rect x="-40" y="-40" width="80" height="80" fill="#00FF00"/>)");
    const auto panel = Assets::Load<Picture>("test_panel");
    Spawn<Sketch>().draw = [&](DrawList& list) {
        // Borders of 40 at a scale of 1/40 are 1 unit wide, so red ends at x -6. A plainly
        // stretched panel would have 3.5 units of red, and -5.4 would not be green.
        list.DrawSliced(*panel, {{-7, 1}, {7, 7}}, {40, 40, 40, 40}, 1.0f / 40.0f, {}, kWhite);
        // The two clips overlap only from x -2 to 2. If the inner one replaced the outer, blue
        // would show at x -3.
        list.PushClip({{-2, -8}, {8, 0}}, {});
        list.PushClip({{-8, -8}, {2, 0}}, {});
        list.DrawRect({{-8, -6}, {8, -2}}, {}, Color::Hex(kBlue));
        list.PopClip();
        list.PopClip();
    };
    Draw();
    EXPECT_THAT(ColorAt(-6.2f, 4), LooksLike(kRed));
    EXPECT_THAT(ColorAt(-5.4f, 4), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(0, 6.3f), LooksLike(kRed));
    EXPECT_THAT(ColorAt(0, -4), LooksLike(kBlue));
    EXPECT_THAT(ColorAt(-3, -4), LooksLike(kNothing));
    EXPECT_THAT(ColorAt(3, -4), LooksLike(kNothing));
}

TEST_F(Drawing, AConcaveMeshIsFilledWithSmoothEdges) {
    // The point (0, 0) is a notch in the lower side, so (0, -2) is outside, though a fill of the
    // convex hull would cover it.
    Spawn("{name: Arrow, components: [MeshRenderer: {polygon: [[-6, -5], [0, 0], [6, -5], [0, 7]]}]}");
    const Pixels& frame = Draw();
    EXPECT_THAT(ColorAt(0, 3), LooksLike(kBright));
    EXPECT_THAT(ColorAt(0, -2), LooksLike(kNothing));
    // The outline is some 42 units, or about 850 pixels, long; hard edges would give no pixels
    // between black and white.
    EXPECT_GT(std::ranges::count_if(frame.data, [](Pixel pixel) { return pixel.r > 40 && pixel.r < 215; }), 300);
}

TEST_F(Drawing, ATrailFollowsFadesAndEndsItself) {
    // A Ref, not a plain reference, because the trail destroys itself and the test asks afterwards
    // whether it is gone.
    const Ref trail = &Spawn<TrailRenderer>(
        "{name: Comet, components: [TrailRenderer: {time: 0.5, startWidth: 1, endWidth: 1, autoDestruct: true}]}");
    // The comet ends at x 6. It passed x 1 25 frames earlier and x -2 40 frames earlier, and the
    // trail's half second must end between the two.
    for (int frame = 0; frame <= 60; ++frame) {
        trail->GetTransform().SetPosition2D({-6.0f + 0.2f * static_cast<float>(frame), 0});
        Draw();
    }
    EXPECT_THAT(ColorAt(1, 0.3f), LooksLike(kBright));
    EXPECT_THAT(ColorAt(1, 0.8f), LooksLike(kNothing));
    EXPECT_THAT(ColorAt(-2, 0), LooksLike(kNothing));
    Run(1.0f);
    EXPECT_FALSE(trail);
}

TEST_F(Drawing, ACameraPictureShadesWhatItsCameraSees) {
    // The main camera no longer sees the Mud layer, so the flag can reach the screen only through
    // the other camera's picture.
    camera->layers = LayerMask::Of(0);
    Spawn(R"(
        name: LiquidCamera
        components: [Camera: {layers: [Mud]}]
        children: [{name: Liquid, components: [CameraPicture: {material: LiquidGround, values: {_Color: '#0000FF'}}]}])");
    Sprite("sprite: test_flag", "layer: Mud, position: [3, 4]");
    Draw();
    EXPECT_THAT(ColorAt(4, 5), LooksLike(kBlue));
    // The flag's place mirrored top to bottom: an upside-down camera picture would show here.
    EXPECT_THAT(ColorAt(3, -4), LooksLike(kNothing));
}

TEST_F(Drawing, TextIsDrawnAroundItsPosition) {
    Spawn("{name: Sign, components: [TextRenderer: {text: I, size: 10}]}");
    Draw();
    EXPECT_THAT(ColorAt(0, 2), LooksLike(kBright));
    EXPECT_THAT(ColorAt(0, -3), LooksLike(kBright));
    EXPECT_THAT(ColorAt(0, 4.5f), LooksLike(kNothing));
    EXPECT_THAT(ColorAt(1.5f, 0), LooksLike(kNothing));
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceAndSkipped) {
    // The name oops is declared nowhere, so the shader cannot compile. The second Draw is there to
    // show that the failure is not reported again, and the plain square that the rest of the frame
    // goes on.
    AddContent("test_broken.shader", "vec4 Shade(vec4 color) { return oops; }");
    AddContent("TestBroken.material", "shader: test_broken");
    Sprite("sprite: test_square, material: TestBroken");
    Sprite("sprite: test_square", "position: [5, 0]");
    Draw();
    Draw();
    EXPECT_EQ(log.Count("test_broken"), 1);
    EXPECT_TRUE(log.TakeError("oops"));
    EXPECT_THAT(ColorAt(5, 0), LooksLike(kBright));
}

}  // namespace
