/*
 * Spawns small user interfaces from text, touches them with simulated fingers and checks the
 * layout, who receives a touch, and how widgets react. The fixture fixes the screen size so that
 * positions can be worked out in pixels from its middle. Input is only queued by a press or a
 * wheel turn and takes effect in a later step, so the tests advance frames before they look at
 * results.
 */
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "support/EngineFixture.h"
#include "support/Fingers.h"

using namespace engine;

namespace {

class Ui : public Fingers<EngineFixture> {
protected:
    /// One canvas unit is one pixel.
    Ui() { Screen::Resize(1920, 1080); }

    // The step lets the layout settle, so sizes and positions can be read as soon as this returns.
    void SpawnOnCanvas(const std::string& children) {
        Spawn("{components: [Canvas], children: [" + children + "]}");
        Step();
    }
    int& CountClicks(const std::string& name) {
        // A map keeps references to its entries valid as others are added, so both the callback
        // and the caller may hold on to this one.
        int& clicks = m_clicks[name];
        Named<Button>(name).onClick.Add(kNoOwner, [&clicks] { ++clicks; });
        return clicks;
    }

    const Vec2 middle{960, 540};

private:
    std::map<std::string, int> m_clicks;
};

TEST_F(Ui, RectsFollowTheScreenAndKeepTheirAnchoredPosition) {
    SpawnOnCanvas(R"({name: Bar, components: [UiRect: {anchor: FillTop, pivot: [0.5, 1], size: [-100, 200]}],
                      children: [{name: Corner, position: [-10, 20], components: [UiRect: {anchor: BottomRight}]}]})");
    auto& corner = Named<UiRect>("Corner");
    // The bar is 1920 - 100 = 1820 wide, so its right edge is at 1870, and its lower edge at 1080
    // - 200 = 880. The offset (-10, 20) from that corner gives (1860, 900).
    EXPECT_EQ(corner.ScreenCenter(), Vec2(1860, 900));

    Screen::Resize(960, 720);
    Step();
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-10, 20));
    // The canvas keeps its width of 1920 units at half scale and becomes 1440 units high. The
    // corner is at (1860, 1260) units, or (930, 630) pixels.
    EXPECT_EQ(corner.ScreenCenter(), Vec2(930, 630));

    EXPECT_EQ(Instantiate(&corner, {.parent = corner.GetTransform().Parent()})->ScreenCenter(), Vec2(930, 630));
    // A copy under the same parent and a move to another parent must both leave the rect where it
    // was on the screen.
    corner.GetTransform().SetParent(&corner.GetTransform().Root());
    Step();
    EXPECT_EQ(corner.ScreenCenter(), Vec2(930, 630));
}

TEST_F(Ui, OnlyTheTopmostUnlockedButtonIsClicked) {
    SpawnOnCanvas(R"({name: Back, components: [UiRect: {size: 400}, Image, Button]},
                     {name: Front, components: [CanvasGroup, Button], children: [components: [UiRect: {size: 100}, Image]]})");
    const int& back = CountClicks("Back");
    const int& front = CountClicks("Front");

    // The front button has no image of its own; the touch lands on its child and the click goes up
    // to it.
    Tap(middle);
    // The finger lifts 150 units away, off the front button and over the back one. Press and
    // release on different buttons click neither, and a cancelled press does not click either.
    Drag(middle, middle + Vec2(150, 0));
    Input::Press(0, middle);
    Input::CancelAll();
    Step(2);
    Named<CanvasGroup>("Front").interactable = false;
    Tap(middle);
    // A locked button does not click but still stops the touch, so the one behind it gets nothing
    // until blocksTouches is off.
    EXPECT_EQ(std::pair(back, front), std::pair(0, 1));

    Named<CanvasGroup>("Front").blocksTouches = false;
    Tap(middle);
    EXPECT_EQ(std::pair(back, front), std::pair(1, 1));
}

TEST_F(Ui, TheCanvasShownLastIsOnTopForEyeAndFinger) {
    OpenWindow(64, 36);
    Spawn(R"([{name: Red, components: [Canvas, RawImage: {color: "#FF0000"}]},
              {name: Blue, components: [Canvas, RawImage: {color: "#0000FF"}]}])");
    SceneObject* red = FindObject("Red");
    // Hiding and showing the red canvas makes it the last one shown, which puts it above the blue
    // one that was spawned after it.
    red->SetActive(false);
    red->SetActive(true);
    Step();
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::ReadPixels().At(30, 20), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(EventSystem::HitAt({30, 20}), red);
}

TEST_F(Ui, CameraCanvasesAndCollidersAreHitThroughTheCamera) {
    Spawn(
        R"([{tag: MainCamera, position: [100, 50, -10], components: [Camera: {size: 10}, EventSystem: {worldLayers: all}]},
              {name: Crate, position: [100, 50], components: [BoxCollider: {size: 8}]},
              {components: [Canvas: {mode: Camera}], children: [{name: Dot, components: [UiRect: {size: 100}, Image]}]}])");
    Step();
    // The dot reaches 50 pixels from the middle, so 45 hits it and 55 misses it. The widget comes
    // before the collider behind it.
    EXPECT_THAT(EventSystem::HitsAt(middle + 45.0f), testing::ElementsAre(FindObject("Dot"), FindObject("Crate")));
    EXPECT_THAT(EventSystem::HitsAt(middle + 55.0f), testing::ElementsAre(FindObject("Crate")));
}

TEST_F(Ui, AFingerThatLandsOnAWidgetIsTheUisUntilItLifts) {
    Spawn(R"([{tag: MainCamera, components: [Camera: {size: 10}, EventSystem: {worldLayers: all}]},
              {name: Crate, components: [BoxCollider: {size: 20}]},
              {components: [Canvas: {mode: Camera}], children: [
                {name: Dot, components: [UiRect: {size: 100}, Image]},
                {name: Glow, position: [300, 0], components: [UiRect: {size: 100}, Image: {catchesTouches: false}]}]}])");
    Step();
    // Adding a single number shifts both axes, so the crate is touched 80 pixels left of and below
    // the middle, clear of the dot.
    const Vec2 onDot = middle + 45.0f, onCrate = middle - 80.0f, onGlow = middle + Vec2(300, 0);
    Input::Press(0, onDot);
    Input::Press(1, onCrate);
    Input::Press(2, onGlow);
    Step();
    EXPECT_EQ(std::tuple(EventSystem::HoldsFinger(0), EventSystem::HoldsFinger(1), EventSystem::HoldsFinger(2)),
              std::tuple(true, false, false))
        << "a collider in the world and a widget that lets touches through hold nothing";

    Input::Move(0, onCrate);
    Step();
    EXPECT_TRUE(EventSystem::HoldsFinger(0)) << "wherever it goes";
    Input::Release(0);
    // The release needs its frames to be processed before the finger counts as free.
    Step(2);
    EXPECT_FALSE(EventSystem::HoldsFinger(0));
    // An index one past the last finger gets a plain no.
    EXPECT_FALSE(EventSystem::HoldsFinger(Input::kMaxTouches));
}

TEST_F(Ui, AScrollViewTakesOverThePressResistsAtItsEndAndSpringsBack) {
    SpawnOnCanvas(
        R"({name: View, components: [UiRect: {size: 500}, ClipRect, ScrollView: {content: Row, vertical: false}],
                      children: [{name: Row, components: [UiRect: {anchor: Left, pivot: [0, 0.5], size: [2000, 500]}, Image, Button]}]})");
    const int& clicks = CountClicks("Row");
    auto& row = Named<UiRect>("Row");
    // The view ends 250 units from its middle, so at 300 the row is clipped away and cannot be
    // touched, although it extends that far.
    EXPECT_EQ(EventSystem::HitAt(middle + Vec2(300, 0)), nullptr);

    Hold({middle, middle + Vec2(20, 0), middle + Vec2(120, 80)});
    // The row is already at its left end, so only about half of the last 100 units of movement
    // gets through. The vertical part of the movement is ignored.
    EXPECT_NEAR(row.AnchoredPosition().x, 49.5f, 0.1f);
    EXPECT_EQ(row.AnchoredPosition().y, 0.0f);
    Lift();
    Run(1.5f);
    EXPECT_NEAR(row.AnchoredPosition().x, 0.0f, 0.1f);
    // The press began on the row's button, but the view took it over when the drag began, so no
    // click may follow.
    EXPECT_EQ(clicks, 0);

    Drag(middle, middle - Vec2(100, 0));
    const float released = row.AnchoredPosition().x;
    Run(5);
    // After the release the row glides on by more than 50 units and then comes to a full stop.
    EXPECT_LT(row.AnchoredPosition().x, released - 50);
    EXPECT_EQ(Named<ScrollView>("View").velocity, Vec2(0));
}

TEST_F(Ui, WheelScrollbarAndContentStayInStep) {
    SpawnOnCanvas(
        R"({name: View, components: [UiRect: {size: 500}, Image, ScrollView: {content: List, horizontal: false,
                         movementType: Clamped, scrollSensitivity: 100, verticalScrollbar: Bar, verticalScrollbarVisibility: AutoHide}],
                      children: [{name: List, components: [UiRect: {anchor: Top, pivot: [0.5, 1], size: [500, 1000]}]}]},
                     {name: Bar, position: [400, 0], components: [UiRect: {size: [40, 400]}, Image, Scrollbar: {handle: Grip, vertical: true}],
                      children: [{name: Grip, components: [UiRect]}]})");
    Input::TurnWheel(middle, {0, -9});
    Step();
    // Nine notches at 100 units would scroll 900, but the content can move only 1000 - 500 = 500.
    EXPECT_EQ(Named<UiRect>("List").AnchoredPosition().y, 500);
    EXPECT_EQ(Named<Scrollbar>("Bar").Value(), 0);

    Drag(middle + Vec2(400, -100), middle + Vec2(400, 0));
    // Half of the content is visible, so the handle takes 200 of the bar's 400 units and has 200
    // to travel. Dragging it by 100 gives half the range, 250.
    EXPECT_NEAR(Named<UiRect>("List").AnchoredPosition().y, 250, 0.1f);

    // Content of 300 fits into the view of 500, leaving nothing to scroll, so the bar hides itself
    // and can no longer be found.
    Named<UiRect>("List").SetSize({500, 300});
    Step();
    EXPECT_EQ(FindObject("Bar"), nullptr);
}

TEST_F(Ui, ASliderFollowsTheFingerWithinItsRange) {
    SpawnOnCanvas("{template: Slider.template, components: [Slider: {min: 10, max: 20, wholeNumbers: true}]}");
    std::vector<float> values;
    Named<Slider>("Slider").onValueChanged.Add(kNoOwner, [&](float value) { values.push_back(value); });
    Hold({middle, middle + Vec2(20, 0), middle + Vec2(900, 0)});
    // The middle of the track is 15. Moving on by 20 pixels still rounds to 15 and reports
    // nothing, and a finger far past the end is held at 20.
    EXPECT_THAT(values, testing::ElementsAre(15, 20));
    EXPECT_NEAR(Named<UiRect>("Fill").Width(), Named<UiRect>("Track").Width(), 0.01f);
}

TEST_F(Ui, ADropdownListsItsOptionsAndClosesOnAChoice) {
    SpawnOnCanvas(
        R"({name: Menu, components: [UiRect: {size: 100}, Image, Dropdown: {options: [A, B], list: List, item: Item}],
                      children: [{name: List, active: false, position: [0, -200], components: [UiRect, StackLayout],
                                  children: [{name: Item, active: false, components: [UiRect: {size: 100}, Image, Button]}]}]})");
    Tap("Menu");
    // The entries are named after their options, which is how the tap finds the second one. The
    // list and its item start inactive and serve as templates.
    Tap("B");
    EXPECT_EQ(Named<Dropdown>("Menu").Value(), 1);
    EXPECT_EQ(FindObject("List"), nullptr);
}

TEST_F(Ui, LayoutsPlaceTheActiveChildren) {
    SpawnOnCanvas(
        R"({name: Stack, components: [UiRect: {size: 300, pivot: [0.5, 1]}, StackLayout: {spacing: 10, padding: 5, fitContent: true}],
                      children: [{name: A, components: [UiRect: {size: 100}]}, {name: B, components: [UiRect: {size: 50}]}]},
                     {components: [UiRect: {size: 250}, GridLayout: {cellSize: 100, spacing: 20, align: [0, 1]}],
                      children: [components: [UiRect], components: [UiRect], {name: Third, components: [UiRect]}]})");
    // The children, one gap and the padding at both ends add up: 100 + 50 + 10 + 2 * 5 = 170.
    EXPECT_EQ(Named<UiRect>("Stack").Height(), 170);
    // Counted down from the top, the centre of B is at 5 + 100 + 10 + 25 = 140.
    EXPECT_EQ(Named<UiRect>("B").ScreenCenter(), middle - Vec2(0, 140));
    // Two cells and a gap need 220 of the 250 units, so the third starts a new row, centred at 50
    // across and 100 + 20 + 50 = 170 down.
    EXPECT_EQ(Named<UiRect>("Third").AnchoredPosition(), Vec2(50, -170));

    FindObject("A")->SetActive(false);
    Step();
    // An inactive child takes neither room nor a gap, so B moves up to 5 + 25 = 30.
    EXPECT_EQ(Named<UiRect>("B").ScreenCenter(), middle - Vec2(0, 30));
}

TEST_F(Ui, ALabelFollowsTheLanguageAndShrinksToFit) {
    SpawnOnCanvas("{name: Text, components: [UiRect: {size: [200, 70]}, Label: {key: CAT-DOWNLOAD, size: 48}]}");
    auto& label = Named<Label>("Text");
    Localization::Select(Language::German);
    EXPECT_EQ(label.Text(), "Herunterladen");
    EXPECT_TRUE(label.Fits());
    // With a limit of 1 the text keeps its full size, which shows that the fit before came from
    // shrinking.
    label.shrinkTo = 1;
    EXPECT_FALSE(label.Fits());
}

}  // namespace
