/*
 * Checks static helper functions and small scene components against values worked out by hand.
 * Both suites use the same bare fixture, so a test spawns the camera and objects it needs from
 * inline text. Helpers are called directly and answer at once, while components need frames to
 * pass before their effect can be read. Where the result depends on the screen's shape, the test
 * sets the screen size itself.
 */
#include "engine/content/Settings.h"
#include "engine/core/Screen.h"
#include "engine/locale/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "framework/components/ObjectSwitches.h"
#include "framework/constants/Urls.h"
#include "framework/functions/Date.h"
#include "framework/functions/Math.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/functions/Store.h"
#include "framework/functions/TextUtility.h"
#include "framework/functions/TouchedObjectsUtility.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace PW::Functions;

namespace {

using Functions = EngineFixture;
using SmallComponents = EngineFixture;

// The size is half the height of the view. On a 2000 by 1000 screen this camera therefore shows x
// from 0 to 20 and y from -3 to 7, which the expected numbers below build on.
constexpr char kCamera[] = "{tag: MainCamera, position: [10, 2], components: [Camera: {size: 5}]}";

TEST_F(Functions, AnglesAreClampedAcrossZero) {
    // The range 340 to 20 runs through zero, so 350 lies inside it. Outside a range the nearer
    // limit wins: 200 is 110 away from 90 but 160 away from 0, so it becomes 90. The angle -30
    // counts as 330 and goes to 0.
    const float cases[][4] = {
        {350, 340, 20, 350}, {30, 340, 20, 20}, {300, 340, 20, 340}, {200, 0, 90, 90}, {-30, 0, 90, 0}};
    for (const auto& [angle, min, max, clamped] : cases) EXPECT_EQ(Math::ClampAngle(angle, min, max), clamped) << angle;
    // The tolerance lies between 0.01 and 0.02.
    EXPECT_TRUE(Math::AlmostEquals(1.0f, 1.01f));
    EXPECT_FALSE(Math::AlmostEquals(1.0f, 1.02f));
}

TEST_F(Functions, DatesAreParsedExactlyAndTimesWritten) {
    EXPECT_EQ(Date::ToDateTime("29-02-2020"), (PW::DateTime{2020, 2, 29}));
    // A day the month lacks, missing leading zeros, other separators, a sign, a thirteenth month
    // and empty text all give the maximum date, so a caller can recognise failure by that value.
    for (const char* bad : {"31-02-2020", "1-2-2020", "01/02/2020", "-1-02-2020", "01-13-2020", ""}) {
        EXPECT_EQ(Date::ToDateTime(bad), PW::DateTime::Max()) << bad;
    }
    EXPECT_EQ(Date::Format({2026, 6, 5, 12, 7}, "dd-MM-yy_hh-mm"), "05-06-26_12-07");
    // 90125 seconds are 25 hours, 2 minutes and 5 seconds. The full day is dropped, which leaves
    // 01:02:05.
    EXPECT_EQ(TimeUtility::SecondsToString(90125), "01:02:05");
    // 1441.125 minutes are one day, one minute and 7.5 seconds. Here the day is kept, and the sign
    // stands in front of the whole text.
    EXPECT_EQ(TimeUtility::MinutesToString(-1441.125), "-1.00:01:07.5000000");
    EXPECT_EQ(ProceduralWeekSelector(0).Calculate(), 0);
}

TEST_F(Functions, TheScreenIsMeasuredThroughTheMainCamera) {
    Screen::Resize(2000, 1000);
    Spawn(kCamera);
    const Transform& place = Spawn("position: [-1, 2]").GetTransform();
    const auto box = [](float size) { return Bounds::Around(Vec3(0), Vec3(size)); };
    // Around x -1 a box of size 2 ends exactly at the left edge of the view, x 0, and counts as
    // neither inside nor outside. Size 2.1 reaches 0.05 into the view, and size 1.9 stops 0.05
    // short of it.
    EXPECT_FALSE(ScreenInfo::IsInsideScreen(place, box(2))) << "it only touches the edge";
    EXPECT_FALSE(ScreenInfo::OutsideScreenBackwards(place, box(2)));
    EXPECT_TRUE(ScreenInfo::IsInsideScreen(place, box(2.1f)));
    EXPECT_TRUE(ScreenInfo::OutsideScreenBackwards(place, box(1.9f)));

    // x 15 is three quarters of the way from 0 to 20, and y -3 is the bottom edge, hence 75 and 0.
    EXPECT_EQ(ScreenInfo::GetScreenPositionInPorcentage({15, -3, 0}, true, true), Vec3(75, 0, 0));
    // The anchor is the middle of the box's lower side. That side rests on the bottom edge at y
    // -3, so the centre is one unit higher at -2, and the last argument becomes z.
    const Vec3 standing =
        ScreenInfo::SetScreenPositionInPorcentage(50, 0, box(2), ScreenInfo::BoundPosition::downCenter, 4);
    EXPECT_LT(glm::distance(standing, Vec3(10, -2, 4)), 1e-4f);

    Screen::Resize(2048, 1536);
    EXPECT_FALSE(ScreenInfo::IsInBigRatio());
    // The 4:3 screen lies slightly below the low end of the ratio range. The interpolation is not
    // clamped, so the result drops under 0.
    EXPECT_NEAR(ScreenInfo::GetLerpedValueDependingOnRatio(0, 10), -0.15f, 0.01f);
    Screen::Resize(1920, 1080);
    EXPECT_TRUE(ScreenInfo::IsInBigRatio());
}

TEST_F(Functions, WithoutACameraOrParentTheResultsAreNeutral) {
    EXPECT_EQ(ScreenInfo::GetXScreenPositionInPorcentage(Vec3(3)), 0.0f);
    EXPECT_EQ(ScreenInfo::SetScreenPositionInPorcentage(50, 50), Vec3(0));
    EXPECT_EQ(Vector3Utility::InverseTransformPoint(Vec3(3)), Vec3(3));
    EXPECT_EQ(Math::GetZFromViewPort(Vec3(3), Spawn<LineRenderer>()), Vec3(3));
    EXPECT_THAT(TouchedObjectsUtility::GetTouchedObjects(5, 5), testing::IsEmpty());
    // With no camera to measure by, the answer is true and an error is logged.
    EXPECT_TRUE(ScreenInfo::IsInBigRatio());
    EXPECT_TRUE(log.TakeError("No cam to check screen ratio"));
}

TEST_F(Functions, TheRatingLinkFollowsTheStoreAndIsNeverABareSuffixOrAnotherScheme) {
    EXPECT_THAT(Store::GetRatingLink(), testing::MatchesRegex("market://.*Rating"));
    Settings::Set("device.installer", "com.amazon.venezia");
    EXPECT_THAT(Store::GetRatingLink(), testing::MatchesRegex("amzn://.*rating"));
    // Each text is imported as the translation for the Amazon store link. None of them starts with
    // a store scheme, so the website address has to be returned in place of the text with a suffix
    // added.
    for (const std::string link : {"file:///etc/passwd", "mailto:a@b.example", "; rm x"}) {
        Localization::Import("Key\tEnglish\nStonelay-STORE-AMAZON\t" + link + "\n");
        EXPECT_EQ(Store::GetRatingLink(), PW::Constants::RemoteUrls::WebSite()) << link;
    }
}

TEST_F(SmallComponents, WallsWaitForACameraAndStandJustOutsideTheScreenOfEachShape) {
    Screen::Resize(2000, 1000);
    const SceneObject& walls = Spawn(R"(
components: [PlaceCollidersOnScreenLimit: {useCollider2D: true, twoDright: Right, twoDleft: Left, twoDbottom: Bottom}]
children:
  - {name: Right, components: [BoxCollider: {size: [1, 40]}]}
  - {name: Left, components: [BoxCollider]}
  - {name: Bottom, components: [BoxCollider: {size: [60, 1]}]})");
    // These frames pass without a camera, so the component must keep trying and not give up after
    // its first frame.
    Step(2);
    Spawn(kCamera);
    Step();
    // Rounding to whole units hides small offsets in where the walls stand.
    const auto covered = [&](const char* wall) {
        const Area area = Flattened(walls.GetTransform().Find(wall)->Get<Collider>()->WorldBounds());
        return Area{glm::round(area.min), glm::round(area.max)};
    };
    // The inner side of the wall lies on the view's right edge at x 20 and the wall is 3 units
    // thick. Its 40 units of height are centred on the camera's y of 2, which gives -18 to 22.
    EXPECT_EQ(covered("Right"), (Area{{20, -18}, {23, 22}}));
    EXPECT_EQ(covered("Left"), (Area{{-3, -18}, {0, 22}}));
    EXPECT_EQ(covered("Bottom"), (Area{{-20, -6}, {40, -3}}));

    // A square screen shows only x 5 to 15, so both side walls have to move inwards when the size
    // changes.
    Screen::Resize(1000, 1000);
    Step();
    EXPECT_EQ(covered("Right"), (Area{{15, -18}, {18, 22}}));
    EXPECT_EQ(covered("Left"), (Area{{2, -18}, {5, 22}}));
}

TEST_F(SmallComponents, EachLeavesTheObjectsAsItsFieldsSay) {
    enum class Fate { Active, Inactive, Gone };
    // The rows that differ only in the iOS or Android field show that the test device counts as
    // Android: switching iOS off changes nothing. In the last two rows, the helper's own object
    // goes only if an event system already exists.
    const struct {
        std::string components;
        Fate object, child;
    } cases[] = {
        {"SetEnabledFalseOnStart", Fate::Inactive, Fate::Inactive},
        {"DestroyChildrenOnAwake", Fate::Active, Fate::Gone},
        {"DestroyIfGameBuilded", Fate::Gone, Fate::Gone},
        {"SceneManagerLoader", Fate::Gone, Fate::Gone},
        {"SetActiveDependingOnDevice: {activeOnIosDevice: false}", Fate::Active, Fate::Active},
        {"SetActiveDependingOnDevice: {activeOnAndroidDevice: false}", Fate::Inactive, Fate::Inactive},
        {"SetActiveDependingOnDevice: {activeOnAndroidDevice: false, destroyObject: true}", Fate::Gone, Fate::Gone},
        {"ObjectDisabler: {objects: [Child]}, DisableObjectOnStart: {utility: .}", Fate::Active, Fate::Inactive},
        {"SL.ActivateEventSystemIfNone", Fate::Active, Fate::Active},
        {"SL.ActivateEventSystemIfNone: {evSystem: Child}", Fate::Active, Fate::Active},
        {"EventSystem, SL.ActivateEventSystemIfNone: {evSystem: Child}", Fate::Gone, Fate::Gone},
    };
    // A child whose parent is switched off counts as inactive too, even if its own switch was not
    // touched.
    const auto fateOf = [](const SceneObject* object) {
        return !object ? Fate::Gone : object->IsActive() ? Fate::Active : Fate::Inactive;
    };
    for (const auto& [components, objectFate, childFate] : cases) {
        SceneObject& spawned = Spawn("{components: [" + components + "], children: [name: Child]}");
        // These references become null when their object is destroyed, which is how a destroyed
        // object can still be asked about after the steps.
        const Ref object = &spawned, child = &spawned.GetTransform().Find("Child")->GetObject();
        Step(2);
        EXPECT_EQ(std::pair(fateOf(object), fateOf(child)), std::pair(objectFate, childFate)) << components;
    }
}

TEST_F(SmallComponents, AWatcherTurnsItsBackToItsTargetAndALineRunsThroughIt) {
    const SceneObject& stage = Spawn(R"(
children:
  - {name: Target, position: [0, 5, 7]}
  - {name: Quick, components: [LookAtTarget2D: {target: ../Target}]}
  - {name: Slow, components: [LookAtTarget2D: {target: ../Target, smooth: true}]}
  - {name: Line, position: [0, 0, 2], components: [LineRenderer, LinePlacement: {linePoints: [../Quick, ../Target]}]})");
    const auto rightOf = [&](const char* name) { return stage.GetTransform().Find(name)->Right(); };
    Step(2);
    // The target is straight up from the watcher, so a right axis of y -1 points exactly away from
    // it.
    EXPECT_NEAR(rightOf("Quick").y, -1.0f, 1e-4f);
    // The smooth watcher is less than halfway round after two frames and gets there only after the
    // longer run.
    EXPECT_GT(rightOf("Slow").y, -0.5f);
    // The points take x and y from the named objects but z from the line's own object, so the
    // target's 7 becomes 2.
    EXPECT_THAT(stage.GetInChildren<LineRenderer>()->points, testing::ElementsAre(Vec3(0, 0, 2), Vec3(0, 5, 2)));
    Run(2.0f);
    EXPECT_NEAR(rightOf("Slow").y, -1.0f, 0.01f);
}

TEST_F(SmallComponents, ADelayedSwitchIgnoresRepeatsWhileItWaits) {
    auto& disabler = Spawn<DisableObjectOnStartUsingDelay>(
        "{components: [DisableObjectOnStartUsingDelay: {objects: [Lamp]}], children: [name: Lamp]}");
    disabler.DisableUsingDelay();
    Run(0.5f);
    // This request arrives half a second into the wait. If it began a one-second wait anew, the
    // lamp would still be lit at the check 0.6 seconds later.
    disabler.DisableUsingDelay();
    Run(0.6f);
    EXPECT_FALSE(disabler.objects[0]->IsActive());
    disabler.Enable();
    Run(1.0f);
    EXPECT_TRUE(disabler.objects[0]->IsActive());
}

}  // namespace
