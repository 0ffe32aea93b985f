/*
 * Spawns components that place, scale or choose values by the screen's shape or physical size, and
 * compares the result with numbers worked out from the view. Look starts a run with a given screen
 * and main camera, Settled then adds one object and lets it come to rest, and a lambda or IsAbout
 * measures it. At camera size 5 the view is 10 units high and 10 times width / height wide,
 * centred on x 100, and most expected values follow from that. Later tests change the screen or
 * the camera afterwards and expect the components to follow.
 */
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/data/DataStonelay.h"
#include "support/EngineFixture.h"
#include "ui/screen/CameraAdapters.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"
#include "ui/screen/ScaleAndPlaceInScreenSpace.h"

using namespace engine;

namespace {

/// 2 by 4 world units.
constexpr const char* kCard = "SpriteRenderer: {sprite: test_card}";

class ScreenAdaptersTest : public EngineFixture {
protected:
    /// A new run whose camera, at (100, 0), sees 10 units from top to bottom.
    Camera& Look(int width, int height) {
        // The order matters: the restart begins a new run, and the screen has its shape before the
        // camera and the adapters start, so none of them sees the previous size.
        Restart();
        AddContent("test_card.svg", R"(<svg width="80" height="160" viewBox="-40 -80 80 160"></svg>)");
        Screen::Resize(width, height);
        // Standing away from the origin, the camera exposes a placer that forgets to add the
        // camera's position.
        return Spawn<Camera>("{name: Camera, tag: MainCamera, position: [100, 0], components: [Camera: {size: 5}]}");
    }

    Transform& Settled(const std::string& components) {
        SceneObject& object = Spawn("{name: Thing, components: [" + components + "]}");
        // Several steps, because an adapter may act late or more than once, and it is the final
        // state that counts.
        Step(8);
        return object.GetTransform();
    }
};

MATCHER_P2(IsAbout, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    // Compares x and y only, so it takes both 2D and 3D vectors and ignores depth.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

}  // namespace

TEST_F(ScreenAdaptersTest, EachAdapterHasItsOwnAnswerAtTheEdgeOfTheSmallBand) {
    // A ratio of 1.55, at which some adapters already take the big value and others still the
    // small one. The table pins down each one's answer, so sharing one threshold between them
    // would change layouts.
    Look(1240, 800);
    const auto height = [](const Transform& transform) { return transform.Position().y; };
    const auto scale = [](const Transform& transform) { return transform.LocalScale().y; };
    const auto anchored = [](const Transform& transform) { return transform.Get<UiRect>()->AnchoredPosition().y; };
    const auto zoom = [](const Transform& transform) { return transform.Get<Camera>()->size; };
    // The fields are chosen so that the small variant measures 1 and the other 2. From -5 upwards,
    // 60 percent of 10 units is y 1 and 70 percent is y 2, and the 4-unit card fills 40 percent at
    // scale 1 and 80 percent at scale 2. For the adapter by physical size, 2 is the smartphone's
    // value.
    constexpr float kSmall = 1.0f, kBig = 2.0f;

    // The measures are plain function pointers, so the lambdas above must not capture anything.
    const std::tuple<std::string, float (*)(const Transform&), float> cases[] = {
        {"PlaceObjectInScreenSpace: {yPositionSmallRatio: 60, yPosition: 70}", height, kSmall},
        {"SL.PlaceObjectInScreenSpaceSL: {yPositionSmallRatio: 60, yPosition: 70}", height, kSmall},
        {"ScaleAndPlaceInScreenSpace: {place: true, useCustomSmallRatioPosition: true, yPositionSmall: 60, "
         "yPositionMed: 70}",
         height, kBig},
        {std::string(kCard) + ", ScaleObjectInScreenSpace: {smallRatioYProportion: 40, yProportion: 80}", scale,
         kSmall},
        {"ScaleObjectDependingOnRatio: {scaleInSmallRatio: 1, scaleInBigRatio: 2}", scale, kSmall},
        {"UiRect, SetRectTransformSizeDependingOnScreenRatio: {smallRatioPosition: 1, bigRatioPosition: 2}", anchored,
         kSmall},
        {"UiRect, SetCanvasPositionDependingOnAspectRatio: {smallRatioAnchoredPosition: 1, bigRatioAnchoredPosition: "
         "2}",
         anchored, kBig},
        {"Camera, SL.ChangeCameraSizeOnRatioSL: {smallRatioSize: 1, bigRatioSize: 2}", zoom, kSmall},
        {"Camera, SetCameraSizeDependingOnScreenRatio: {ortographicSizeSmallRatio: 1, ortographicSizeBigRatio: 2}",
         zoom, kBig},
        {"Camera, SetCameraSizeAndPositionDependingOnDevicePhysicalSize: {tabletSize: 1, smartphoneSize: 2}", zoom,
         kBig},
    };
    for (const auto& [components, measure, expected] : cases)
        EXPECT_NEAR(measure(Settled(components)), expected, 1e-4f) << components;
}

TEST_F(ScreenAdaptersTest, ScalersSpanTheirShareOfTheView) {
    Look(2000, 1000);
    const std::string card = std::string(kCard) + ", ";
    // The view is 20 by 10 units and the card 2 by 4. Thirty percent of the width is 6 units, so
    // scale 3, and with only one axis requested the other takes the same scale. Twenty percent of
    // the height is 2 units, so 0.5, which the multiplier of 4 raises to 2. Filling the view takes
    // 20 / 2 = 10 across and 10 / 4 = 2.5 up. Without a sprite, or with a height of 0, there is
    // nothing to divide by and the scale stays 1.
    const std::pair<std::string, Vec2> cases[] = {
        {card + "ScaleObjectInScreenSpace: {scaleX: true, xProportion: 30}", {3, 3}},
        {card + "ScaleObjectInScreenSpace: {scaleX: true, scaleY: true, xProportion: 30, yProportion: 20}", {3, 0.5f}},
        {card + "ScaleObjectInScreenSpace: {yProportion: 20, useIphoneXSpecialMultiplier: true, "
                "iphoneXScaleMultiplier: 4}",
         {2, 2}},
        {card + "ScaleAndPlaceInScreenSpace: {scale: true, useCustomBigRatioScale: true, yScaleBig: 80}", {2, 2}},
        {card + "SL.FillScreenspace", {10, 2.5f}},
        {card + "SL.FillScreenspace: {scaleHeight: false}", {10, 10}},
        // The second scaling of a mesh must not undo the first.
        {"MeshRenderer: {polygon: [[0, 0], [2, 0], [2, 4]]}, ScaleObjectInScreenSpace: {scaleX: true, isMeshRenderer: "
         "true}",
         {5, 5}},
        // Nothing to measure.
        {"MeshRenderer, ScaleObjectInScreenSpace: {scaleX: true, isMeshRenderer: true}", {1, 1}},
        {"SpriteRenderer: {size: [2, 0]}, ScaleObjectInScreenSpace: {scaleY: true}", {1, 1}},
        {"SpriteRenderer, ScaleAndPlaceInScreenSpace: {scale: true}", {1, 1}},
        {"SpriteRenderer, SL.FillScreenspace", {1, 1}},
        {"SL.FillScreenspace", {1, 1}},
    };
    for (const auto& [components, scale] : cases)
        EXPECT_THAT(Settled(components).LocalScale(), IsAbout(scale.x, scale.y)) << components;
}

TEST_F(ScreenAdaptersTest, APlacerFollowsItsPercentagesUntilItIsSwitchedOff) {
    Look(2000, 1000);
    Transform& live = Settled("PlaceObjectInScreenSpace: {xPosition: 0, yPosition: 100}");
    Transform& once = Settled("PlaceObjectInScreenSpace: {xPosition: 0, disableAfterFirstUpdate: true}");
    // Half the width is 10, so 0 percent is x 90, and 100 percent of the height is y 5.
    EXPECT_THAT(live.Position(), IsAbout(90, 5));

    // Both are given the same new percentage, but only the one still running may act on it: 90 +
    // 0.75 * 20 = 105. The other switched itself off after its first update and stays at 90.
    for (Transform* placed : {&live, &once}) placed->Get<ScreenPlacer>()->SetXPosition(75.0f);
    Step();
    EXPECT_THAT(live.Position(), IsAbout(105, 5));
    EXPECT_THAT(once.Position(), IsAbout(90, 0));
}

// Within the change itself, with the camera's new size, though they began to listen before the camera did. A placer
// that is off keeps its object where it is, unless it is asked to refit it.
TEST_F(ScreenAdaptersTest, PlacersRefitWithinAChangeOfShapeOnceTheCameraHasIt) {
    // At 4:3 and size 5, half the width is 5 * 1.3333 = 6.667, which puts the right edge at
    // 106.667.
    SceneObject& camera = Look(1024, 768).GetObject();
    const auto placer = [&](bool refitWhileOff) -> Transform& {
        return Spawn(
                   "{components: [PlaceObjectInScreenSpace: {xPosition: 100, yPosition: "
                   "100, setSmallRatioEqualToDefaultRatio: true, refitWhileOff: " +
                   std::string(refitWhileOff ? "true" : "false") + "}]}")
            .GetTransform();
    };
    // Spawned before the camera gets its sizer, so that the placers are first in line when the
    // screen changes.
    Transform &live = placer(false), &resting = placer(true), &left = placer(false);
    camera.Add<SL::ChangeCameraSizeOnRatioSL>([](auto& sizer) {
        sizer.smallRatioSize = 5.0f;
        sizer.bigRatioSize = 10.0f;
    });
    Step(8);
    for (Transform* placed : {&live, &resting, &left}) EXPECT_THAT(placed->Position(), IsAbout(106.667f, 5));
    // Switched off only after they have been placed, and one of the two was told to refit even so.
    for (Transform* placed : {&resting, &left}) placed->Get<ScreenPlacer>()->SetEnabled(false);

    // The sizer now picks 10, so half the width is 10 * 2.5 = 25 and the corner is (125, 10). A
    // placer that still used the old size 5 would end at (112.5, 5). There is no step before the
    // checks, so the refit must happen within Resize.
    Screen::Resize(2500, 1000);
    for (Transform* placed : {&live, &resting}) EXPECT_THAT(placed->Position(), IsAbout(125, 10));
    EXPECT_THAT(left.Position(), IsAbout(106.667f, 5));
    // The placer that is off can still say where it would put its object, without moving it.
    EXPECT_THAT(*left.Get<ScreenPlacer>()->PlacedPoint(), IsAbout(125, 10)) << "where it would lay it out";
}

TEST_F(ScreenAdaptersTest, ThingsFollowTheCameraAndTheWindow) {
    Camera& camera = Look(2000, 1000);
    const Transform& backdrop = Settled(std::string(kCard) + ", SL.FillScreenspace");
    const Transform& corner = Settled("ScaleAndPlaceInScreenSpace: {place: true, xPositionMed: 100, yPositionMed: 0}");
    // Moves the camera without touching the screen. The corner has to go from around x 100 to (10,
    // -5), so the position cannot be worked out just once.
    camera.GetTransform().SetPosition2D({0, 0});
    Step();
    EXPECT_THAT(corner.Position(), IsAbout(10, -5));

    // Three to one makes the view 30 units wide: the right edge is at 15 and the card needs 30 / 2
    // = 15 to fill it. The height has not changed, and so neither has 2.5.
    Screen::Resize(3000, 1000);
    Step();
    EXPECT_THAT(corner.Position(), IsAbout(15, -5));
    EXPECT_THAT(backdrop.LocalScale(), IsAbout(15, 2.5f));
}

TEST_F(ScreenAdaptersTest, WhatIsChosenForTheScreensShapeIsChosenAgainWhenTheShapeChanges) {
    const auto height = [](const Transform& transform) { return transform.Position().y; };
    const auto scale = [](const Transform& transform) { return transform.LocalScale().y; };
    const auto anchored = [](const Transform& transform) { return transform.Get<UiRect>()->AnchoredPosition().y; };
    const auto zoom = [](const Transform& transform) { return transform.Get<Camera>()->size; };

    // Each gives 1 on a screen of 4:3 and 2 on one of 5:2, also when the shape changes after it has started.
    const std::pair<std::string, float (*)(const Transform&)> cases[] = {
        {"Camera, SL.ChangeCameraSizeOnRatioSL: {smallRatioSize: 1, bigRatioSize: 2}", zoom},
        {"Camera, SetCameraSizeDependingOnScreenRatio: {ortographicSizeSmallRatio: 1, ortographicSizeBigRatio: 2}",
         zoom},
        {std::string(kCard) + ", ScaleObjectInScreenSpace: {scaleY: true, smallRatioYProportion: 40, yProportion: 80}",
         scale},
        {"ScaleObjectDependingOnRatio: {scaleInSmallRatio: 1, scaleInBigRatio: 2}", scale},
        {"UiRect, SetCanvasPositionDependingOnAspectRatio: {smallRatioAnchoredPosition: 1, bigRatioAnchoredPosition: "
         "2}",
         anchored},
        {"SetInitialPositionDependingOnRatio: {smallRatioStartPosition: [0, 1], bigRatioStartPosition: [0, 2]}",
         height},
    };
    for (const auto& [components, measure] : cases) {
        // A new run for each case, so every adapter starts on the 4:3 screen and first chooses the
        // small value there.
        Look(1024, 768);
        const Transform& adapted = Settled(components);
        // Goes to the wide screen and back again. The way back catches an adapter that can leave
        // its first choice but not return to it.
        for (const auto& [width, height, expected] : {std::tuple(2500, 1000, 2.0f), std::tuple(1024, 768, 1.0f)}) {
            Screen::Resize(width, height);
            Step(8);
            EXPECT_NEAR(measure(adapted), expected, 1e-4f) << components << " at " << width << "x" << height;
        }
    }
}

TEST_F(ScreenAdaptersTest, AScaleThatIsDueBetweenScenesWaitsForTheNextCamera) {
    // Restarts directly instead of through Look, which would spawn a camera.
    Restart();
    Screen::Resize(1024, 768);
    const Transform& scaled = Settled("ScaleObjectDependingOnRatio: {scaleInSmallRatio: 3, scaleInBigRatio: 2}");
    // Eight steps without a main camera leave the scale untouched. The work is postponed, not
    // dropped, so the first step with a camera applies the small ratio's 3.
    EXPECT_EQ(scaled.LocalScale().y, 1.0f);

    Spawn<Camera>("{tag: MainCamera, components: [Camera: {size: 5}]}");
    Step();
    EXPECT_EQ(scaled.LocalScale().y, 3.0f);
}

TEST_F(ScreenAdaptersTest, TheCameraSizeIsChosenOrBlended) {
    // With a height of 1000, the width is the ratio times a thousand. 1690 lies just closer to
    // 16:9 (1.778) than to 16:10 (1.6), so the first special case wins. Blending gives 9, the mean
    // of 8 and 10, at 1559, and is held at 8 below its range and at 10 above it. With the third
    // size switched on it is not held there: 2216 gives 14, more than the 12 chosen at 2000
    // without blending.
    const std::tuple<int, std::string, float> cases[] = {
        {1333, "", 8},
        {2000, "", 10},
        {2000, "useThirdSizeForIphoneX: true", 12},
        {1690, "specialCases: [{screen: [16, 9], orthoSize: 1}, {screen: [16, 10], orthoSize: 2}]", 1},
        {1559, "lerpBetweenRatios: true", 9},
        {1200, "lerpBetweenRatios: true", 8},
        {2200, "lerpBetweenRatios: true", 10},
        {2216, "lerpBetweenRatios: true, useThirdSizeForIphoneX: true", 14},
    };
    for (const auto& [width, fields, size] : cases) {
        Look(width, 1000);
        const Transform& sized = Settled(
            "Camera, SetCameraSizeDependingOnScreenRatio: {ortographicSizeSmallRatio: 8, ortographicSizeBigRatio: "
            "10, " +
            fields + "}");
        EXPECT_NEAR(sized.Get<Camera>()->size, size, 0.01f) << width << " " << fields;
    }
}

TEST_F(ScreenAdaptersTest, ThePlainTruckIsShownLargerOnceTheChoiceIsKnown) {
    Look(1280, 720);
    const Transform& truck = Settled("SL.SetScaleAccordingToScreenRatio: {bigRatioScale: 2}");
    EXPECT_THAT(truck.LocalScale(), IsAbout(1, 1));
    // Until the choice is set the scale must stay at 1, not jump to a guess. With -1 the truck
    // gets a quarter more than the configured scale: 2 * 1.25 = 2.5.
    SL::Managers::DataStonelay::Init().carID = -1;
    Step();
    EXPECT_THAT(truck.LocalScale(), IsAbout(2.5f, 2.5f));
}

TEST_F(ScreenAdaptersTest, TallScreensAndTabletsGetTheirOwnValues) {
    const auto x = [](const Transform& transform) { return transform.LocalPosition().x; };
    const auto scale = [](const Transform& transform) { return transform.LocalScale().x; };
    const auto width = [](const Transform& transform) { return transform.Get<UiRect>()->Width(); };
    const auto box = [](const Transform& transform) { return transform.Get<BoxCollider>()->Size().x; };
    const auto red = [](const Transform& transform) { return transform.Get<Image>()->GetColor().r; };
    // Each row has one expected value per round, the first for 800x600, a squarish phone, and the
    // second for 2000x1000, a tall tablet. Ratio and physical size change together, so adapters of
    // both sorts fit in one table. A sizeDelta with a zero in it is not applied, which is why that
    // row keeps its width of 2 in both rounds.
    const struct {
        const char* components;
        float (*measure)(const Transform&);
        float onSquarePhone, onTallTablet;
    } cases[] = {
        {"SpriteCorrectorIphoneX: {scaleMultiplier: 3}", scale, 1, 3},
        {"UICanvasScaleIphoneXCorrector: {scaleMultiplier: 3}", scale, 1, 3},
        {"ScaleTransformDependingOnDevicePhysicSize: {smartphoneScale: 2, tabletScale: 3}", scale, 2, 3},
        {"SetInitialPositionDependingOnRatio: {smallRatioStartPosition: 2, bigRatioStartPosition: 3}", x, 2, 3},
        {"BoxCollider, SL.SetColliderSizeDependingOnRatio: {smallRatioSize: 2, bigRatioSize: 3}", box, 2, 3},
        {"UiRect: {size: 2}, ReplaceRectTransformForIphoneX: {sizeDelta: 3}", width, 2, 3},
        {"UiRect: {size: 2}, ReplaceRectTransformForIphoneX: {sizeDelta: [3, 0]}", width, 2, 2},
        {"Image, SetImageColorDependingOnDevicePhysicsSize: {smallDeviceColor: [0, 0, 0]}", red, 1, 0},
    };
    for (const bool isTablet : {false, true}) {
        isTablet ? Look(2000, 1000) : Look(800, 600);
        for (const auto& [components, measure, onSquarePhone, onTallTablet] : cases)
            EXPECT_EQ(measure(Settled(components)), isTablet ? onTallTablet : onSquarePhone) << components;

        // Two switchers share one parent and each must leave exactly one of its own two children
        // on, without touching the other pair.
        Spawn(R"(
components:
  - Canvas
  - SwitchCanvasesDependingOnScreenRatio: {smallRatioCanvas: Square, bigRatioCanvas: Tall}
  - SwitchCanvasesDependingOnDevicePhysicSize: {smartphoneCanvas: Phone, tabletCanvas: Tablet}
children: [name: Square, name: Tall, name: Phone, name: Tablet])");
        Step();
        // Tall and Tablet must be found in the tablet round only. The next line uses EXPECT_NE to
        // say the opposite for Square and Phone.
        for (const char* layout : {"Tall", "Tablet"}) EXPECT_EQ(FindObject(layout) != nullptr, isTablet) << layout;
        for (const char* layout : {"Square", "Phone"}) EXPECT_NE(FindObject(layout) != nullptr, isTablet) << layout;
    }
}

TEST_F(ScreenAdaptersTest, AChainOfTallScreenRectsIsOneLinkLong) {
    Look(2000, 1000);
    // The first rect lists itself as well as Second, which must not set off an endless update.
    // Second and Third do nothing on their own, since setWhenEnablingObject is false, so a move
    // can only come from another rect's update.
    const Transform& first = Spawn(R"(
components: [UiRect, ReplaceRectTransformForIphoneX: {updateAfterThis: [., Second]}]
children:
  - name: Second
    components: [UiRect, ReplaceRectTransformForIphoneX: {setWhenEnablingObject: false, anchoredPos: 5, updateAfterThis: Third}]
    children:
      - {name: Third, components: [UiRect, ReplaceRectTransformForIphoneX: {setWhenEnablingObject: false, anchoredPos: 5}]})")
                                 .GetTransform();
    Step(5);
    EXPECT_THAT(first.Child(0)->LocalPosition(), IsAbout(5, 5));
    // Second was updated by the first rect but does not pass the update on to its own follower, so
    // Third stays at 0.
    EXPECT_THAT(first.Child(0)->Child(0)->LocalPosition(), IsAbout(0, 0));
}

TEST_F(ScreenAdaptersTest, OverlaysTakeAfterTheMainCamera) {
    Camera& main = Look(2000, 1000);
    const auto& canvas = Spawn<Canvas>("components: [Canvas, SetMainCameraAsScreenSpaceCameraCanvas]");
    const auto& overlay =
        Spawn<Camera>("{components: [Camera: {size: 4}, SL.CopyMainCameraSize], children: [scale: 3]}");
    Step();
    // Changed after a first step, so a size copied only at the start would still be 5 here.
    main.size = 8;
    Step();
    EXPECT_EQ(canvas.GetCamera(), &main);
    EXPECT_EQ(overlay.size, 8);
    // The child grows with the overlay, from size 4 to 8, so its scale of 3 doubles to 6 and it
    // keeps its share of the view.
    EXPECT_THAT(overlay.GetTransform().Child(0)->LocalScale(), IsAbout(6, 6));
}
