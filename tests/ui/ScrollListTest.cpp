/*
 * These tests build scrolling lists from scene text, drive them with simulated fingers or direct
 * calls, and check where the cards end up. SpawnList makes a row of cards in a view as large as
 * the screen is wide and lets it settle, and ModeOf then reads from the scroll view how the looper
 * chose to treat that row. Screen and canvas reference are the same size, so a drag in pixels
 * compares directly with a distance in the list. A test that spawns a second list goes on with the
 * new one, since the previous screen is switched off first.
 */
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/modular/Variables.h"
#include "support/EngineFixture.h"
#include "support/Fingers.h"
#include "ui/scroll/BasicGridLayout.h"
#include "ui/scroll/ScrollHooks.h"
#include "ui/scroll/UIScrollLooper.h"
#include "ui/scroll/UIScrollLooperArrowsCanvas.h"
#include "ui/scroll/UIScrollLooperForCustomScrollRect.h"
#include "ui/scroll/UIScrollLooperSL.h"

using namespace engine;

namespace {

class ScrollList : public Fingers<EngineFixture> {
protected:
    ScrollList() { Screen::Resize(1000, 500); }

    /// Cards 200 wide, in a view of 1000 that fills the screen.
    template <class Looper = ScrollLooper>
    Looper& SpawnList(const std::string& looper, int cards, const std::string& viewFields = "vertical: false") {
        // The earlier screen is turned off rather than destroyed, so it neither covers the new
        // list nor leaves references to it dangling.
        SetActive(FindObject("Screen"), false);
        std::string children;
        for (int i = 0; i < cards; ++i)
            children += fmt::format("{{name: Card{}, components: [UiRect, Image, Button]}},", i);
        auto& list = Spawn<Looper>(
            fmt::format(R"({{name: Screen, components: [Canvas: {{referenceSize: [1000, 500]}}], children: [
            {{components: [UiRect: {{anchor: Left, pivot: [0, 0.5], size: [1000, 200]}},
                           CustomScrollRect: {{content: Row, inertia: false, {}}}, {}: {{autoInitOnAwake: true}}],
              children: [{{name: Row, children: [{}],
                           components: [UiRect: {{anchor: Left}}, BasicGridLayout: {{cellSize: 200, startPadding: 0}}]}}]}}]}})",
                        viewFields, looper, children));
        // The looper initialises itself over the frames after its spawn, so its mode and card
        // positions are read after these steps.
        Step(12);
        return list;
    }
    static std::string ModeOf(const ScrollLooper& list) {
        // A row that is not to scroll has its view disabled, so this is tested before the movement
        // type. Any type but Clamped then counts as looping.
        if (!list.scrollRect->IsEnabled()) return "fixed";
        return list.scrollRect->movementType == ScrollView::MovementType::Clamped ? "clamped" : "looping";
    }
};

TEST_F(ScrollList, GridCellsLieWhereTheyShould) {
    auto& grid = Spawn<BasicGridLayout>();
    grid.cellSize = {200, 100};
    grid.spacing = {20, 10};
    // Positions are cell centres. In one line they lie 220 apart, cell plus spacing, so index 2 is
    // at 105 + 2 * 220 = 545. Two in a row lie half a pitch either side of the middle: 55 up or
    // down when horizontal, 110 right or left when vertical. Index 3 is thus the second cell of
    // the second pair, at 135 + 220 = 355 and -55.
    const std::tuple<bool, bool, int, Vec2> cases[] = {{false, false, 0, {105, 0}},  {false, false, 2, {545, 0}},
                                                       {false, true, 0, {135, 55}},  {false, true, 3, {355, -55}},
                                                       {true, false, 1, {0, -185}},  {true, true, 0, {110, -75}},
                                                       {true, true, 3, {-110, -185}}};
    for (const auto& [vertical, twoInRow, index, position] : cases) {
        grid.vertical = vertical;
        grid.twoElementsInRow = twoInRow;
        EXPECT_EQ(grid.GetGridAnchoredPositionAt(index), position);
    }
}

TEST_F(ScrollList, EachLooperLoopsFromItsOwnLength) {
    // Cards are 200 wide in a view of 1000, so each looper is tried on both sides of its own limit
    // for looping. Five cards fill the view exactly, which leaves a UIScrollLooper fixed but is
    // already enough for the SL one to loop.
    const std::tuple<std::string, int, std::string> cases[] = {{"UIScrollLooper", 10, "looping"},
                                                               {"UIScrollLooper", 9, "clamped"},
                                                               {"UIScrollLooper", 5, "fixed"},
                                                               {"UIScrollLooperForCustomScrollRect", 8, "looping"},
                                                               {"UIScrollLooperForCustomScrollRect", 7, "clamped"},
                                                               {"UIScrollLooperForCustomScrollRect", 2, "fixed"},
                                                               {"SL.UIScrollLooperSL", 5, "looping"},
                                                               {"SL.UIScrollLooperSL", 4, "clamped"}};
    for (const auto& [looper, cards, mode] : cases) {
        const ScrollLooper& list = SpawnList(looper, cards);
        EXPECT_TRUE(list.ScrollerInit());
        EXPECT_EQ(ModeOf(list), mode) << looper << " with " << cards;
    }
    EXPECT_EQ(ModeOf(SpawnList("UIScrollLooper", 2, "horizontal: false")), "looping");
}

// The plain row measures the view that clips it, not the screen, and measures it again when the screen changes shape.
TEST_F(ScrollList, APlainRowLoopsWhileTheViewThatShowsItIsNoWiderThanItself) {
    // Four cards 200 wide, in a view as wide as the canvas but for the margin.
    const auto spawnRow = [this](int margin) -> ScrollLooper& {
        SetActive(FindObject("Screen"), false);
        return Spawn<SL::UIScrollLooperSL>(
            fmt::format(R"({{name: Screen, components: [Canvas: {{match: 1}}], children: [
            {{components: [UiRect: {{anchor: Fill, pivot: [0, 0.5], size: [{}, 0]}},
                           CustomScrollRect: {{content: Row, inertia: false}}, SL.UIScrollLooperSL: {{autoInitOnAwake: true}}],
              children: [{{name: Row, children: [{{components: [UiRect]}}, {{components: [UiRect]}}, {{components: [UiRect]}},
                                                {{components: [UiRect]}}],
                           components: [UiRect: {{anchor: Left}}, BasicGridLayout: {{cellSize: 200, startPadding: 0}}]}}]}}]}})",
                        -margin));
    };
    Screen::Resize(1920, 1080);
    // The size is added to that of the filled parent, so a negative one narrows the view. At one
    // canvas unit to a pixel, 1920 - 1200 leaves 720, less than the row's 800; the margin of 1100
    // below leaves 820, just more.
    const ScrollLooper& clipped = spawnRow(1200);
    Step(12);
    EXPECT_EQ(ModeOf(clipped), "looping") << "the screen has room for the row, but its view has not";
    const ScrollLooper& row = spawnRow(1100);
    Step(12);
    EXPECT_EQ(ModeOf(row), "clamped");
    // The same row is kept through both changes of screen: 1700 - 1100 leaves 600, so it loops,
    // and 2500 - 1100 leaves 1400, so it is clamped again.
    for (const auto& [width, mode] : {std::pair(1700, "looping"), std::pair(2500, "clamped")}) {
        Screen::Resize(width, 1080);
        Step(12);
        EXPECT_EQ(ModeOf(row), mode) << "at " << width;
    }
}

TEST_F(ScrollList, AShortRowIsCentredAndAMiddlingOneScrollsToItsLastCard) {
    SpawnList("UIScrollLooper", 3);
    EXPECT_NEAR(Named<UiRect>("Card1").ScreenCenter().x, 500, 0.1f);

    // Seven cards make 1400, which is 400 more than the view. The last card's centre is 1300 along
    // the row, so it stops at 900 however much further the drags ask to go.
    SpawnList("UIScrollLooper", 7);
    Drag({900, 250}, {10, 250});
    Drag({900, 250}, {10, 250});
    EXPECT_NEAR(Named<UiRect>("Card6").ScreenCenter().x, 900, 0.1f);
}

TEST_F(ScrollList, WrapsPastDestroyedCardsAndIgnoresBadIndices) {
    auto& list = SpawnList<UIScrollLooper>("UIScrollLooper", 10);
    FindObject("Card0")->Destroy();
    FindObject("Card4")->Destroy();
    Step();
    // Eight cards remain after the two are destroyed, so valid indices run from 0 to 7 and these
    // two lie just outside either end.
    for (const int index : {-1, 8}) {
        list.SetPositionToElement(index);
        list.SmoothScrollToElement(index, 0.1f, false, 1);
        EXPECT_EQ(list.GetContentChild(index), nullptr);
    }
    // This outlasts the 0.1 second scroll asked for above, so a scroll wrongly begun would show in
    // the position.
    Run(0.2f);
    EXPECT_EQ(list.Content()->AnchoredPosition().x, 0);
    // Moving the row right by 200 opens a gap of one card at the left edge, and the last card
    // wraps round to fill it, centred at 100.
    list.SetToLocalPosition(200);
    Step();
    EXPECT_EQ(Named<UiRect>("Card9").ScreenCenter().x, 100);

    EXPECT_EQ(SpawnList<SL::UIScrollLooperSL>("SL.UIScrollLooperSL", 0).GetTotalWidthElements(), 0);
    EXPECT_TRUE(log.TakeError("no children found"));
}

TEST_F(ScrollList, ATinyDragStillClicks) {
    SpawnList("UIScrollLooper", 10);
    int clicks = 0;
    Named<Button>("Card2").onClick.Add(kNoOwner, [&] { ++clicks; });
    // The distance runs from the second point, where the finger has already moved 10. One click in
    // total puts the limit between 49 and 50. Card2 spans 400 to 600, so the press at 500 still
    // meets it if the first drag has shifted it by 49.
    for (const float distance : {49.0f, -50.0f}) {
        Hold({{500, 250}, {510, 250}, {510 + distance, 250}});
        Lift();
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollList, ATinyDragClicksOnlyTheCardItsFingerPressed) {
    SpawnList("UIScrollLooper", 10);
    Spawn(R"({name: Popup, components: [Canvas: {referenceSize: [1000, 500], order: 5}],
              children: [{name: Quit, position: [0, 180], components: [UiRect: {size: [200, 80]}, Image, Button]}]})");
    std::map<std::string, int> clicks;
    for (const std::string name : {"Card2", "Popup/Quit"}) {
        // The name is captured by value because the callback outlives the loop variable.
        Named<Button>(name).onClick.Add(kNoOwner, [&clicks, name] { ++clicks[name]; });
    }
    // One finger holds a card; another presses the button above the list and slides off it, which is no click.
    Input::Press(0, {500, 250});
    Step();
    // The button is centred 180 above the middle of the screen, at 250 + 180 = 430, clear of the
    // list, which reaches up to 350.
    Input::Press(1, {500, 430});
    Step();
    Input::Move(1, {900, 480});
    Step();
    Input::Release(1);
    Step();
    // Then the first drags the list a little.
    for (const Vec2& point : {Vec2(510, 250), Vec2(520, 250)}) {
        Input::Move(0, point);
        Step();
    }
    Lift();
    EXPECT_EQ(clicks["Popup/Quit"], 0);
    EXPECT_EQ(clicks["Card2"], 1);
}

TEST_F(ScrollList, TheCustomViewScalesTheDragAndSurvivesAViewOfNoSize) {
    const ScrollLooper& list = SpawnList("UIScrollLooperForCustomScrollRect", 10, "scrollFactor: 1.5");
    // The last 100 pixels count, times the factor of 1.5, which gives 150; the first 10 only start
    // the drag.
    Hold({{500, 250}, {510, 250}, {610, 250}});
    EXPECT_EQ(list.Content()->AnchoredPosition().x, 150);

    list.scrollRect->movementType = ScrollView::MovementType::Elastic;
    list.scrollRect->inertia = true;
    list.Get<UiRect>()->SetSize(Vec2(0));
    Input::Move(0, {700, 250});
    // A frame that takes no time, with a view of no size, offers two zero divisors to the elastic
    // and velocity sums, and neither may leave an infinity or NaN behind.
    Engine::Current().Frame(0.0);
    EXPECT_TRUE(IsFinite(list.scrollRect->velocity) && IsFinite(list.Content()->AnchoredPosition()));
}

TEST_F(ScrollList, ParallaxLayersFollowByTheirShare) {
    Transform& layer = Spawn("name: Layer").GetTransform();
    auto& plain = SpawnList<UIScrollLooper>("UIScrollLooper", 10);
    plain.objectToScrollToo = &layer;
    // A jump made by code leaves the layer where it is; the drag of 100 below moves it by a
    // quarter of that.
    plain.SetToLocalPosition(plain.Content()->GetTransform().LocalPosition().x + 300);
    Step();
    EXPECT_EQ(layer.Position().x, 0);
    Hold({{500, 250}, {510, 250}, {610, 250}});
    Lift();
    EXPECT_NEAR(layer.Position().x, 25, 0.01f);

    auto& custom = SpawnList<UIScrollLooperForCustomScrollRect>("UIScrollLooperForCustomScrollRect", 10);
    custom.parallaxLayers = {{std::make_shared<PW::Modular::TransformRefVariable>(), 2}};
    custom.parallaxLayers[0].transformRef->Assign(&layer);
    // The list already initialised itself inside SpawnList, before it had any layers, so it is
    // initialised again. A share of 2 then moves the layer 2 for a drag of 100, from 25 to 27.
    custom.InitScroller();
    Step(12);
    Hold({{500, 250}, {510, 250}, {610, 250}});
    EXPECT_NEAR(layer.Position().x, 27, 0.01f);
    EXPECT_TRUE(custom.IsClickCancelled());
}

TEST_F(ScrollList, HooksHearOfDragsAndHoldTheListWhileAControlIsSelected) {
    const ScrollLooper& list = SpawnList("UIScrollLooper", 10);
    int drags = 0;
    list.GetObject().Add<OnScrollRectEndDragListener>().OnEndDragCallback = {kNoOwner,
                                                                             [&](const PointerEvent&) { ++drags; }};
    FindObject("Card0")->Add<SL::UnableRectTransformIfPointerIsOver>().scroller = list.scrollRect;
    // The whole drag stays on Card0, which spans 0 to 200 and holds the list still. The next
    // starts on another card and scrolls again, yet the end of both is reported.
    Drag({100, 250}, {190, 250});
    EXPECT_EQ(list.Content()->AnchoredPosition().x, 0);
    Drag({500, 250}, {700, 250});
    EXPECT_GT(list.Content()->AnchoredPosition().x, 0);
    EXPECT_EQ(drags, 2);
}

TEST_F(ScrollList, TheArrowPressedLastDrivesAndAReleaseGlidesToAStop) {
    ScrollLooper& list = SpawnList("UIScrollLooper", 10);
    auto& arrows = Spawn<UIScrollLooperArrowsCanvas>(R"(
components: [UIScrollLooperArrowButton, UIScrollLooperArrowsCanvas: {leftArrow: ., rightArrow: ., scrollSpeed: 100}])");
    arrows.SetArrowsToScrollMenu(&list);
    const auto travelIn = [&](float seconds) {
        const float before = list.Content()->AnchoredPosition().x;
        Run(seconds);
        return list.Content()->AnchoredPosition().x - before;
    };
    arrows.SetRightArrowPointerDown();
    // At a speed of 100 a full second would cover 100; about 7 is lost while the speed builds up.
    EXPECT_NEAR(travelIn(1), -93, 2);
    // The right arrow is still down here. The list covers 93 the other way, so it sets off afresh
    // rather than first working off its old speed.
    arrows.SetLeftArrowPointerDown();
    EXPECT_NEAR(travelIn(1), 93, 2);
    arrows.SetLeftArrowPointerUp();
    // The glide after the release covers about 7 and is over within 0.2 seconds, since the next
    // second brings no movement at all.
    EXPECT_NEAR(travelIn(0.2f), 7, 2);
    EXPECT_EQ(travelIn(1), 0);
}

}  // namespace
