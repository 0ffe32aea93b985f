/*
 * Checks the hints that guide a child on the road: the drive arrow, the garage button and the
 * dragging hand. Each test sets the state that a hint reacts to, lets game time pass and then
 * reads its alpha or position. The times within a test add up, so changing one Run or
 * ArrowShowsAfter moves the later checks too.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "framework/data/DataStonelay.h"
#include "menus/ending/EndGameAnimationController.h"
#include "menus/road/GarageUIButton.h"
#include "menus/road/HelpMovementCanvas.h"
#include "menus/road/TutorialPlaceSpawnedObject.h"
#include "truck/RoadFixture.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;

namespace {

class RoadHints : public RoadFixture {
protected:
    RoadHints() {
        AddGround();
        AddTruck();
        SL::Managers::DataStonelay::Instance()->SetPlayerCar(car);
        arrow = &Spawn<SL::HelpMovementCanvas>("template: RoadHud.template");
        // Gives the arrow time to fade in, since the tests start from a visible one.
        Run(3.5f);
    }

    // Time passes first and the alpha is read afterwards, so 0 seconds asks about the present
    // moment. An arrow faded to 0.1 or less counts as hidden.
    bool ArrowShowsAfter(float seconds) {
        Run(seconds);
        return arrow->Get<CanvasGroup>()->GetAlpha() > 0.1f;
    }

    Ref<SL::HelpMovementCanvas> arrow;
};

TEST_F(RoadHints, TheArrowGivesWayToWorkAndIsBackAtOnceEvenUnderAFinger) {
    EXPECT_TRUE(ArrowShowsAfter(0.0f));
    car->currentEvent = &Spawn("active: false").Add<SL::CarEventTrigger>();
    EXPECT_FALSE(ArrowShowsAfter(1.6f));
    // The finger stays down to the end of the test. Counted from the end of the event, the arrow
    // is seen at 0.5 and 3.0 seconds and must be gone at 4.2.
    Press(At(0.5f, 0.9f));
    car->currentEvent = nullptr;
    EXPECT_TRUE(ArrowShowsAfter(0.5f));
    EXPECT_TRUE(ArrowShowsAfter(2.5f));
    EXPECT_FALSE(ArrowShowsAfter(1.2f));
}

TEST_F(RoadHints, AZoneHidesTheArrowForAWhileAndTheEndingForGood) {
    arrow->BlockArrow(true);
    arrow->ShowArrow();
    EXPECT_FALSE(ArrowShowsAfter(5.0f));
    arrow->BlockArrow(false);
    arrow->ShowArrow();
    EXPECT_TRUE(ArrowShowsAfter(0.5f));

    arrow->endingController = &Spawn<SL::EndGameAnimationController>();
    arrow->endingController->isInEnding = true;
    // Lets a frame pass with the ending under way before the block is lifted, which must not bring
    // the arrow back.
    Step();
    arrow->ResetBlocking(false);
    EXPECT_FALSE(ArrowShowsAfter(5.0f));
}

TEST_F(RoadHints, TheTripsGarageButtonSlidesOutAndBack) {
    ASSERT_EQ(FindAll<SL::GarageUIButton>().size(), 1u);
    SL::GarageUIButton& garage = *FindFirst<SL::GarageUIButton>();
    const UiRect& rect = *garage.Get<UiRect>();
    // Copied before the slide, because rect is a live reference that moves with the button.
    const float shownX = rect.AnchoredPosition().x;
    EXPECT_FALSE(garage.isCityButton);

    garage.HideButton();
    EXPECT_FALSE(garage.Get<Button>()->IsInteractable());
    Run(1.1f);
    // A right edge below x 0 means that the whole button has left the screen on the left. Clicks
    // are refused at once, while the slide gets 1.1 seconds.
    EXPECT_LT(rect.LocalToScreen(rect.LocalArea().max).x, 0.0f);
    garage.ShowButton();
    EXPECT_TRUE(garage.Get<Button>()->IsInteractable());
    Run(1.1f);
    EXPECT_NEAR(rect.AnchoredPosition().x, shownX, 0.01f);
}

using DragHint = EngineFixture;

TEST_F(DragHint, FinishesItsCycleWhenSwitchedOffAndThenRests) {
    auto& hint = Spawn<SL::TutorialPlaceSpawnedObject>("template: DragHint.template");
    const Renderer& hand = *hint.objectToMove->Get<Renderer>();
    Run(2.0f);
    // The switch comes in mid-cycle. The hand must still arrive at endPos, opaque, by 3.15
    // seconds, and lie invisible at startPos by 4.35.
    hint.animate = false;
    Run(1.15f);
    EXPECT_NEAR(hand.GetTransform().Position().x, hint.endPos->Position().x, 0.2f);
    EXPECT_GT(hand.GetAlpha(), 0.8f);
    Run(1.2f);
    EXPECT_EQ(hand.GetTransform().Position(), hint.startPos);
    EXPECT_EQ(hand.GetAlpha(), 0.0f);
}

}  // namespace
