/*
 * Checks the buttons that change scene, above all a roadside sign that must lock the truck's drive
 * while it is pressed. A press on the sign stops the drive and the sign's pulse; a completed tap
 * starts the fade and stores the return position, and anything that breaks the press off must give
 * the drive back. The later tests click buttons built from component text and wait until the scene
 * manager allows loading again.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/tween/BeepScale.h"
#include "menus/buttons/LoadSceneOnClickSL.h"
#include "menus/buttons/SceneButtons.h"
#include "truck/RoadFixture.h"
#include "truck/touch/BlockingCanvasStonelayManager.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/MoveCarInput.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace {

PW::ScenesManager& Switcher() {
    return *PW::ScenesManager::Instance();
}

class RoadsideSign : public RoadFixture {
protected:
    RoadsideSign() {
        AddGround();
        sign = &Spawn<SL::LoadSceneOnClickSL>("{template: RoadsidePizza.template, position: [20, 0]}");
        sign->sceneNameToLoad = SL::Constants::Scenes::ScenesNames::Garage;
        AddTruck();
    }

    void PressSign() { Press(PointOf(sign->GetTransform().Position2D())); }
    // The fade and the stored position are checked with no frame run after the release, so both
    // must be set by the tap itself. The drive stays locked because the truck is about to leave.
    void ExpectReturnAfterTap(Vec2 expected) {
        PressSign();
        Release();
        const DataStonelay& choices = *DataStonelay::Instance();
        EXPECT_TRUE(Switcher().IsFading() && choices.firstEnteredMinigame);
        EXPECT_LT(glm::distance(Vec2(choices.carPos), expected), 0.1f);
        EXPECT_FALSE(car->carMove->allowCarMovement);
    }
    // Reads the sign and its pulse, so it cannot serve a test that destroys the sign or clears
    // beepScale.
    void ExpectPressUndone() {
        EXPECT_FALSE(Switcher().IsFading());
        EXPECT_TRUE(car->carMove->allowCarMovement);
        EXPECT_TRUE(sign->beepScale->theTween.IsPlaying());
    }

    Ref<SL::LoadSceneOnClickSL> sign;
};

TEST_F(RoadsideSign, SendsTheTruckBackToItsReturnPoint) {
    // The expected point is worked out before the tap: x 6, well short of the sign at x 20, and
    // one unit above the truck's height.
    ExpectReturnAfterTap({6.0f, TruckPosition().y + 1.0f});
}

TEST_F(RoadsideSign, CanNameAnAbsoluteReturnPosition) {
    // With the flag off the position is taken as it stands: the height stays 8, without the extra
    // unit that the other two return points get.
    sign->useTransformToAssignComebackGrumoPos = false;
    sign->grumoComebackAbsoultePos = {70.0f, 8.0f};
    ExpectReturnAfterTap({70.0f, 8.0f});
}

TEST_F(RoadsideSign, WithoutPlaceOrPulseSendsTheTruckBackToWhereItStood) {
    sign->GrumoComebackPos = nullptr;
    // Clearing the pulse as well shows that a tap gets through without one.
    sign->beepScale = nullptr;
    ExpectReturnAfterTap(TruckPosition() + Vec2(0.0f, 1.0f));
}

TEST_F(RoadsideSign, APressThatSlidesOffGivesTheDriveBack) {
    PressSign();
    // One expectation covers two conditions: it fails if either the drive or the pulse is still on
    // during the press.
    EXPECT_FALSE(car->carMove->allowCarMovement || sign->beepScale->theTween.IsPlaying());
    Move(At(0.1f, 0.9f));
    Release();
    ExpectPressUndone();
}

TEST_F(RoadsideSign, APanelThatOpensDuringThePressGivesTheDriveBack) {
    PressSign();
    // The panel has to open between press and release, so that the release is what finds the sign
    // blocked.
    SL::Managers::BlockingCanvasStonelayManager::AddPanel(&Spawn<CanvasGroup>());
    Release();
    ExpectPressUndone();
}

TEST_F(RoadsideSign, APressThatTheTouchLayerDropsGivesTheDriveBack) {
    PressSign();
    auto& touches = *FindFirst<SL::Managers::TouchManagerSL>();
    touches.allowTouch = false;
    // The finger is still down here, so the drive must come back without waiting for a release.
    Step(2);
    EXPECT_TRUE(car->carMove->allowCarMovement);
    touches.allowTouch = true;
    Release();
}

TEST_F(RoadsideSign, ASignThatGoesDuringThePressGivesTheDriveBack) {
    PressSign();
    sign->GetObject().Destroy();
    Step(2);
    // Checks the car alone, since the sign and its pulse are gone by now.
    EXPECT_TRUE(car->carMove->allowCarMovement);
    Release();
}

using SceneButton = GameFixture;

TEST_F(SceneButton, OneOnlyNamesTheScreenForTheNextPopup) {
    auto& button = Spawn<Button>("components: [Button, SL.SetPopupPanelTargetScreen]");
    Step();
    button.Click();
    EXPECT_EQ(SL::MobileAnalytics::currentAnalyticsScreen(), "forParents");
}

TEST_F(SceneButton, LeavingTheRoadKeepsThePanelsRegistered) {
    const auto& panels = SL::Managers::BlockingCanvasStonelayManager::Instance()->uiPanels;
    // A copy to compare with, whereas panels refers to the manager's live list. The list must not
    // be empty, or the final comparison would prove nothing.
    const auto registered = panels;
    ASSERT_FALSE(registered.empty());
    for (const char* scene : {"Stonelay_Game", "Stonelay_SecondMenu"}) {
        Switcher().FadeAndLoadSceneAddressed(scene);
        ASSERT_TRUE(RunUntil([] { return Switcher().LoadSceneIsAllowed(); }));
    }
    EXPECT_EQ(panels, registered);
}

TEST_F(SceneButton, EachKindLeadsToItsScene) {
    const std::pair<std::string, std::string> cases[] = {
        {"Button, SL.LoadSceneOnClickSL: {playButtonUI: ., sceneNameToLoad: Garage, loadSceneSound: UiGo}",
         "Stonelay_SecondMenu"},
        {"Button, SL.LoadSceneOnClickCanvasSL: {sceneName: TitleScreen}", "Stonelay_MainMenu"},
        {"LoadSceneOnClickBasic: {sceneName: Stonelay_SecondMenu, useModular: true}", "Stonelay_SecondMenu"},
        {"Button, SL.LoadSceneOnClickCanvasSL: {sceneName: Road, endMinigame: true}", "Stonelay_Game"},
    };
    // Each button is spawned in the scene that the one before it led to. Neighbouring cases name
    // different scenes, so from the second on a button that does nothing fails the name check.
    for (const auto& [components, scene] : cases) {
        SCOPED_TRACE(components);
        SceneObject& button = Spawn("components: [" + components + "]");
        Step();
        button.Get<Button>()->Click();
        EXPECT_TRUE(RunUntil([] { return Switcher().LoadSceneIsAllowed(); }));
        EXPECT_EQ(Switcher().CurrentSceneName(), scene);
    }
    // This error is expected in the log even though each button reached its scene.
    EXPECT_TRUE(log.TakeError("Could not retrieve last map scene!"));
}

}  // namespace
