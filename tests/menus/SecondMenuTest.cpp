/*
 * Plays the vehicle and trip menu with taps: a sign picks the vehicle, a television picks the map,
 * and a transformation runs before the scene loads. The choices land in the shared DataStonelay,
 * which most tests read back as carID, mapID and lastCarID. Taps are given as world positions and
 * converted through the main camera, so they hit what is in place at that moment; this is why the
 * helpers wait between steps.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/garage/SecondMenuButton.h"
#include "menus/garage/SecondMenuCarSelector.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace {

class SecondMenu : public Fingers<GameFixture> {
protected:
    SecondMenu() {
        // The size is set before the scene is opened, so that the menu is laid out for it from the
        // start.
        Screen::Resize(1280, 720);
        SwitchTo("Stonelay_SecondMenu");
        menu = FindFirst<SL::SecondMenuCarSelector>();
    }

    static Transform& Place(const std::string& path) { return FindObject(path)->GetTransform(); }
    static DataStonelay& Choices() { return *DataStonelay::Instance(); }
    static bool IsLoading() { return PW::ScenesManager::Instance()->IsFading(); }

    void TapAt(Vec2 world) {
        Tap(Camera::Main()->WorldToScreenPoint(world));
        Step(2);
    }
    // A wait of 0 returns right after the tap, for tests that time or interrupt what follows.
    void Choose(const std::string& path, float thenWait) {
        TapAt(Place(path).Position2D());
        Run(thenWait);
    }
    // Leaves carID 3 and mapID 2. The three seconds let the televisions arrive before one is
    // tapped.
    void ChooseTrip() {
        Choose("CraneSign/Panel", 3.0f);
        Choose("VillageTelevision", 0.0f);
    }
    // Counts how often the condition is asked, once a frame, and turns that into seconds: with a
    // step of 0.02, 500 frames would be 10 seconds. It gives up after 20.
    float SecondsUntilLoading() {
        int frames = 0;
        EXPECT_TRUE(RunUntil([&] { return ++frames, IsLoading(); }, 20.0f));
        return static_cast<float>(frames) * Time::kPhysicsStep;
    }

    Ref<SL::SecondMenuCarSelector> menu;
};

TEST_F(SecondMenu, TheTelevisionsStayInViewWhenTheWindowNarrows) {
    Choose("CraneSign/Panel", 1.5f);
    Screen::Resize(800, 720);
    Run(3.0f);
    const Transform& television = Place("QuarryTelevision");
    const Vec2 place = Camera::Main()->WorldToViewportPoint(television.Position2D());
    EXPECT_NEAR(place.x, 0.173f, 0.01f);
    EXPECT_LT(place.y, 0.9f);

    // Breathing, it spans up to its share of a narrow screen's width.
    const Bounds bounds = television.Get<SpriteRenderer>()->WorldBounds();
    // The width is measured as a fraction of the viewport. Since the television breathes, a range
    // is accepted: about 0.268 to 0.318 for a full share of 0.315.
    const float share =
        Camera::Main()->WorldToViewportPoint(bounds.max).x - Camera::Main()->WorldToViewportPoint(bounds.min).x;
    EXPECT_THAT(share, testing::AllOf(testing::Gt(0.315f * 0.85f), testing::Lt(0.315f * 1.01f)));
}

TEST_F(SecondMenu, RecordsTheTripAndLoadsItAfterTheTransformation) {
    // A leftover disguise, so that the 0 at the end proves that choosing a trip resets it.
    Choices().disguiseID = 3;
    ChooseTrip();
    EXPECT_EQ(menu->televisionRight.screenSpriteRenderer->Sprite(), menu->televisionRight.screenSpritePerCarID[3]);
    EXPECT_EQ(menu->modeVehicleEventName, "grue_village");
    EXPECT_NEAR(SecondsUntilLoading(), 10.45f, 0.25f);
    EXPECT_EQ(std::tuple(Choices().carID, Choices().mapID, Choices().disguiseID), std::tuple(3, 2, 0));
}

TEST_F(SecondMenu, GoingBackAtOnceClearsTheTelevisionsAndTheNextSignCounts) {
    // Read before any sign is tapped, while the button is still in its hidden place.
    const float hiddenX = Named<UiRect>("GoBackButton").AnchoredPosition().x;
    Choose("BulldozerSign/Panel", 0.0f);
    // Goes back in the first frame that allows it, when the televisions may still be moving in.
    ASSERT_TRUE(RunUntil([&] { return menu->goBackButton->IsInteractable(); }));
    menu->goBackButton->Click();
    Run(3.0f);
    for (const auto* television : {&menu->televisionLeft, &menu->televisionMiddle, &menu->televisionRight}) {
        EXPECT_NEAR(television->television->GetTransform().Position().y, television->outsidePos.y, 0.01f);
    }
    EXPECT_NEAR(Named<UiRect>("GoBackButton").AnchoredPosition().x, hiddenX, 0.01f);

    Choose("ExcavatorSign/Panel", 0.0f);
    EXPECT_EQ(Choices().carID, 2);
    // The abandoned bulldozer is remembered as the last vehicle, although its trip was never
    // chosen.
    EXPECT_EQ(Choices().lastCarID, 1);
}

TEST_F(SecondMenu, TakesNoChoiceUnderAnOpenPanel) {
    SL::Managers::BlockingCanvasStonelayManager::AddPanel(&Spawn<CanvasGroup>());
    Choose("CraneSign/Panel", 0.0f);
    EXPECT_EQ(Choices().lastCarID, DataStonelay::kNone);
}

TEST_F(SecondMenu, OnlyFiveTapsInARowOnOneSpotSkip) {
    ChooseTrip();
    Run(1.0f);
    // The four taps at -9 are one short, and moving to 9 starts a new count. There 9, 9, 8 and 9
    // make four again, and the next tap is the fifth. The tap at 8 has to count as the same spot,
    // or the skip would not come.
    for (const float x : {-9.0f, -9.0f, -9.0f, -9.0f, 9.0f, 9.0f, 8.0f, 9.0f}) TapAt({x, -3.0f});
    EXPECT_FALSE(IsLoading());
    TapAt({9.0f, -3.0f});
    EXPECT_TRUE(IsLoading());
}

TEST_F(SecondMenu, AfterTheDefaultTruckNoFurtherChoiceIsTaken) {
    Choose("CraneSign/Panel", 3.0f);
    Tap("DefaultTruckButton");
    // This tap and the two after it must change nothing: the default truck still loads after about
    // 3 seconds, with -1 for both vehicle and map.
    Choose("FarmTelevision", 0.0f);
    Tap("GoBackButton");
    Tap("CityButton");
    EXPECT_NEAR(SecondsUntilLoading(), 3.0f, 0.3f);
    EXPECT_EQ(std::pair(Choices().carID, Choices().mapID), std::pair(-1, -1));
    EXPECT_EQ(Choices().lastCarID, 3);
}

TEST_F(SecondMenu, TheDefaultTruckCannotUndoAChosenTrip) {
    ChooseTrip();
    Tap("DefaultTruckButton");
    EXPECT_EQ(std::pair(Choices().carID, Choices().mapID), std::pair(3, 2));
}

TEST_F(SecondMenu, ATelevisionKeepsItsPictureForAnUnknownVehicle) {
    SL::TelevisionSelector& television = menu->televisionLeft;
    television.SwitchOn(1);
    // Neither -1 nor 4 has a picture, so the one set for vehicle 1 must stay and the analytics
    // name must be empty.
    for (const int carID : {-1, 4}) {
        television.SwitchOn(carID);
        EXPECT_EQ(television.screenSpriteRenderer->Sprite(), television.screenSpritePerCarID[1]);
        EXPECT_EQ(television.AnalyticsName(carID), "");
    }
}

TEST_F(SecondMenu, TheSpriteButtonLiftsGrumoInHisOwnLookOnceItIsInteractable) {
    auto& button = Spawn<SL::SecondMenuButton>(R"(
        position: [10, -4, -1]
        components:
          - SpriteRenderer
          - CircleCollider: {radius: 1}
          - SL.SecondMenuButton: {buttonActive: ui_round_green, buttonPressed: ui_round_red})");
    const Vec2 ground = Place("Grumo").Position2D();
    Step();
    // The same tap is made twice. Before SetIsInteractable it must leave Grumo on the ground;
    // afterwards it must lift him.
    TapAt({10.0f, -4.0f});
    Run(1.0f);
    EXPECT_EQ(Place("Grumo").Position2D(), ground);

    button.SetIsInteractable(true);
    TapAt({10.0f, -4.0f});
    Run(2.0f);
    EXPECT_GT(Place("Grumo").Position().y, ground.y + 2.0f);
    // By now 7.2 seconds have passed since the tap, and Grumo must be back where he stood, with
    // the default vehicle showing.
    Run(5.2f);
    EXPECT_LT(glm::distance(Place("Grumo").Position2D(), ground), 0.01f);
    EXPECT_TRUE(menu->defaultVehicle->IsActive());
}

}  // namespace
