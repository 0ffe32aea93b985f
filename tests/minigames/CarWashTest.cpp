/*
 * Plays both car washes with simulated fingers. In the first, a roller covers the car with soap
 * bubbles, then a shower rinses them off, and a hand hint shows the way while nobody touches the
 * shower. Most of its tests call Open, then SoapAll if they need the shower, and then look at the
 * bubble lists that roller and shower work on. The second wash runs as a state machine from
 * instantiate through soaking to showering, and its tests change its inputs before the first
 * frame.
 */
#include <optional>

#include "engine/core/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "minigames/carwash/LavamaticSceneController.h"
#include "minigames/carwash/Rain.h"
#include "minigames/carwash/Rollcleaner.h"
#include "minigames/carwash/ShowerController.h"
#include "minigames/carwash/ShowerHint.h"
#include "minigames/carwash/SoapBubble.h"
#include "minigames/carwash2/LavamaticMinigameControllerV2.h"
#include "minigames/carwash2/LavamaticObjectToCleanV2.h"
#include "minigames/carwash2/LavamaticRollcleanerV2.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"
#include "ui/hints/TutorialControllerBase.h"

using namespace engine;
using SL::Managers::DataStonelay;
using testing::ElementsAreArray;
namespace ScreenInfo = PW::Functions::ScreenInfo;

namespace {

// Turns fractions of the screen into pixels, with y growing upwards: on a 1280 by 720 screen
// (0.85, 0.5) gives (1088, 360).
Vec2 At(float x, float y) {
    return Screen::Size() * Vec2(x, y);
}

float XOf(const SceneMember* member) {
    return member->GetTransform().Position().x;
}

class CarWash : public Fingers<GameFixture> {
protected:
    using Stage = SL::LavamaticSceneController::LavomaticState;

    // The choices are stored before the scene is opened, because the wash picks its first car from
    // them. It returns once the roller has come in. A failed assertion leaves this helper but not
    // the calling test.
    void Open(int carID = DataStonelay::kNone, bool isCity = true) {
        DataStonelay::Instance()->carID = carID;
        DataStonelay::Instance()->isMinigameMap = isCity;
        SwitchTo("Stonelay_Lavomatic");
        wash = FindFirst<SL::LavamaticSceneController>();
        roller = wash->rollCleaner;
        ASSERT_TRUE(RunUntil([&] { return !wash->rollerOutsideScreen; }));
    }
    // Draws the roller from right to left and keeps the finger down until the roller refuses
    // further use, which marks the soaping as done. Bubble positions changed by a test have to be
    // set before this call.
    void SoapAll() {
        Hold({At(0.85f, 0.5f), At(0.85f, 0.5f), At(0.15f, 0.5f)});
        ASSERT_TRUE(RunUntil([&] { return !roller->canUseTool; }));
        Lift();
        ASSERT_TRUE(RunUntil([&] { return wash->lavomatic == Stage::showering; }));
    }

    Ref<SL::LavamaticSceneController> wash;
    Ref<SL::Rollcleaner> roller;
};

TEST_F(CarWash, TheMapDecidesWhoMayComeNext) {
    struct Case {
        int carID;
        bool isCity;
        int first;
        std::vector<int> next;
    };
    // City maps draw on slots 4 to 10 and the others on 0 to 7, each without the current car.
    // Vehicle 1 lies outside the city's range, so there all seven slots remain.
    for (const Case& c : {Case{-1, true, 4, {5, 6, 7, 8, 9, 10}}, Case{1, true, 1, {4, 5, 6, 7, 8, 9, 10}},
                          Case{2, false, 2, {0, 1, 3, 4, 5, 6, 7}}}) {
        Open(c.carID, c.isCity);
        EXPECT_EQ(wash->CurrentCarIndex(), c.first);
        EXPECT_THAT(wash->NextSlots(), ElementsAreArray(c.next));
    }
}

TEST_F(CarWash, TheCornerOfTheBackButtonHoldsTheRollerStill) {
    Open();
    const float start = XOf(roller);
    // The finger ends in the top left corner, far left of the roller, so a roller that followed it
    // would clearly move.
    Hold({At(0.85f, 0.5f), At(0.85f, 0.5f), At(0.05f, 0.95f)});
    Run(0.5f);
    EXPECT_NEAR(XOf(roller), start, 0.01f);

    // The same finger slides out of the corner at the same height without being lifted, and now
    // the roller must follow it.
    Input::Move(0, At(0.6f, 0.95f));
    Run(1.0f);
    EXPECT_LT(XOf(roller), start - 3.0f);
}

TEST_F(CarWash, LetGoInTheLeftThirdTheRollerFinishesByItself) {
    Open();
    // 0.3 of the width lies just inside the left third, and the assertions below make sure that
    // the soaping is not yet finished when the finger lifts.
    Hold({At(0.85f, 0.5f), At(0.85f, 0.5f), At(0.3f, 0.5f)});
    Run(1.5f);
    ASSERT_EQ(wash->lavomatic, Stage::dirtyCar);
    ASSERT_TRUE(roller->IsStillDirtPresent());

    Lift();
    Run(0.6f);
    EXPECT_NE(wash->lavomatic, Stage::dirtyCar);
    EXPECT_FALSE(roller->IsStillDirtPresent());
}

TEST_F(CarWash, AnOutlineThatTakesNoBubblesIsReported) {
    Open();
    // Without its collider the car offers no place for a bubble, so both ways of placing them must
    // report the failure instead of searching on without end.
    roller->carCollider->SetEnabled(false);
    roller->GenerateNewRandomPositionForBubbles();
    EXPECT_TRUE(log.TakeError("bubbles fit on"));
    roller->GenerateBubbles(201);
    EXPECT_TRUE(log.TakeError("Only 0 of 201"));
}

TEST_F(CarWash, OnlyBubblesBeyondTheScreenAreParked) {
    Open();
    // Both are held by reference before the soaping, since bubbles move between the roller's lists
    // and the indices would no longer fit.
    const Ref<SL::SoapBubble> nearEdge = roller->invisibleBubbles[0], beyond = roller->invisibleBubbles[1];
    nearEdge->GetTransform().SetPosition({ScreenInfo::maxX() - 1.0f, 0.0f, 0.0f});
    // One bubble lies a unit inside the right edge and the other two units beyond it. The first
    // must be shown, the second kept off the visible list.
    beyond->GetTransform().SetPosition({ScreenInfo::maxX() + 2.0f, 0.0f, 0.0f});
    SoapAll();
    EXPECT_TRUE(nearEdge->Get<SpriteRenderer>()->IsVisible());
    EXPECT_EQ(std::ranges::count(roller->visibleBubbles, beyond), 0);
}

TEST_F(CarWash, TheLastFewBubblesGoWhenTheShowerIsLetGo) {
    Open();
    SoapAll();
    // Trims the visible bubbles to the given count, lets go of the shower and tells how many are
    // left two seconds later. The loop ends because each removal shortens the list.
    const auto releaseWith = [&](int count) {
        while (std::ssize(roller->visibleBubbles) > count) roller->RemoveVisibleBubble(*roller->visibleBubbles.back());
        wash->shower->OnTouchEnded();
        Run(2.0f);
        return std::ssize(roller->visibleBubbles);
    };
    const int few = wash->shower->autoCleanMaxParticles;
    // The larger count goes first, because the second call wipes the list clean. One bubble above
    // the limit, nothing may vanish.
    EXPECT_EQ(releaseWith(few + 1), few + 1);
    EXPECT_EQ(releaseWith(few), 0);
}

TEST_F(CarWash, TheHeadStaysOnItsChainAndRainsOnlyUnderAFinger) {
    Open();
    SoapAll();
    const SL::ShowerController& shower = *wash->shower;
    // The finger is farther away than the chain reaches, so the head must stop at maxDistance, on
    // the finger's side.
    Hold({At(0.9f, 0.2f)});
    Run(2.0f);
    const Vec2 chain = shower.showerMover->Position2D() - shower.basePoint->Position2D();
    EXPECT_NEAR(glm::length(chain), shower.maxDistance, 0.1f);
    EXPECT_GT(chain.x, 1.0f);

    const auto isFalling = [](const SL::SpawnedDrop* drop) { return drop->GetObject().IsActive(); };
    EXPECT_TRUE(std::ranges::any_of(shower.rainMaker->rainDrops, isFalling));
    Lift();
    // Drops already in the air get time to finish before none may be active.
    Run(2.0f);
    EXPECT_TRUE(std::ranges::none_of(shower.rainMaker->rainDrops, isFalling));
}

TEST_F(CarWash, AHandSweepsOverTheTopOfTheDryFoamWhileTheShowerWaitsForAFinger) {
    Open();
    SoapAll();
    const TutorialControllerBase& hint = *FindFirst<TutorialControllerBase>();
    const float shortest = FindFirst<SL::ShowerHint>()->shortestSweep;
    const auto isShown = [&] { return hint.updating && hint.fingerRenderer->GetAlpha() > 0.5f; };
    // Works out the expected sweep from the bubbles not yet being cleaned. Foam narrower than the
    // shortest sweep is widened about its centre: with foam from 1 to 2 and a shortest sweep of 4,
    // the hand goes from -0.5 to 3.5, plus the stretch in which it fades.
    const auto expectOverDryFoam = [&] {
        std::optional<Area> foam;
        for (const auto& bubble : roller->visibleBubbles) {
            if (bubble->Cleaning()) continue;
            const Vec2 point = bubble->GetTransform().Position2D();
            // The first dry bubble starts the box. A box starting at the origin would stretch to a
            // point where there may be no foam.
            if (!foam) foam = Area{point, point};
            foam->Include(point);
        }
        ASSERT_TRUE(foam);
        EXPECT_NEAR(hint.fromPos.x, std::min(foam->min.x, foam->Center().x - shortest / 2.0f), 0.01f);
        const float fading = hint.minMaxDistForAlphaColor.y;
        EXPECT_NEAR(hint.toPos.x, std::max(foam->max.x, foam->Center().x + shortest / 2.0f) + fading, 0.01f);
        EXPECT_EQ(hint.fromPos.y, foam->max.y);
        EXPECT_EQ(hint.toPos.y, foam->max.y);
    };
    ASSERT_TRUE(RunUntil(isShown, 1.5f)) << "The first sweep comes at once";
    expectOverDryFoam();

    const Vec2 middle = At(0.5f, 0.5f);
    Hold({middle, middle + Vec2(200.0f, 0.0f)});
    EXPECT_FALSE(hint.updating) << "A held shower needs no hand";
    Lift();
    ASSERT_TRUE(RunUntil(isShown, 6.0f));
    expectOverDryFoam();

    // Marks all the foam as being cleaned, which leaves no dry bubble to point at, although the
    // bubbles are still on the list.
    for (const auto& bubble : roller->visibleBubbles) bubble->SetCleaning(true);
    Step();
    EXPECT_FALSE(hint.updating) << "Nothing is left to show";
}

class SecondCarWash : public Fingers<GameFixture> {
protected:
    using State = LavamaticMinigameControllerV2::State;

    // Replaces the scene that the base fixture opened. The frame in between lets the old scene go
    // before the new one loads. None runs afterwards, so a test can still change what the
    // controller starts with.
    SecondCarWash() {
        Scenes::Active().Unload();
        Step();
        Scenes::Load("Demo_CarWash2");
        wash = FindFirst<LavamaticMinigameControllerV2>();
    }
    bool Reaches(State state) {
        return RunUntil([&] { return wash->currentState == state; });
    }

    Ref<LavamaticMinigameControllerV2> wash;
};

TEST_F(SecondCarWash, WithoutNamesItOnlyComplains) {
    wash->currentPlayerObjectToClean = nullptr;
    wash->objectsToClean.clear();
    Step(2);
    EXPECT_TRUE(log.TakeError("Could not find an object to clean!"));
    EXPECT_EQ(wash->currentState, State::instantiate);
}

TEST_F(SecondCarWash, ANameThatDoesNotLoadIsPassedOver) {
    wash->currentPlayerObjectToClean = std::make_shared<PW::Modular::StringVariable>();
    // The player's object has a name that cannot be loaded, and the wash must still reach soaking
    // with another object.
    wash->currentPlayerObjectToClean->Set("Nobody");
    ASSERT_TRUE(Reaches(State::soaking));
    EXPECT_TRUE(log.TakeError("Could not load instance!"));
    log.TakeError("Nobody");
}

TEST_F(SecondCarWash, AnObjectKeepsItsLayerWhileThereIsNoPlayerLayer) {
    ASSERT_TRUE(Reaches(State::soaking));
    EXPECT_TRUE(log.Contains("no layer \"player\""));
    // The roller finds the vehicle by layer, so its mask must include the layer that the object
    // kept.
    EXPECT_TRUE(wash->rollCleanerController->vehicleLayer.Contains(wash->currentCleaningObject->collider2d->Layer()));
}

TEST_F(SecondCarWash, AFirstPressThatTheRollerRefusedCanStillFinishTheSoaping) {
    ASSERT_TRUE(Reaches(State::soaking));
    LavamaticRollcleanerV2& roller = *wash->rollCleanerController;
    ASSERT_FALSE(roller.canUseTool);
    // The press comes while the roller still refuses the tool, as asserted above. Pressed and
    // released at its limit, it must nevertheless let the soaping end.
    roller.OnTouchBegan(roller.limit->Position());
    roller.OnTouchEnded(roller.limit->Position(), 0.0f, 0.0f);

    ASSERT_TRUE(Reaches(State::showering));
    Run(1.0f);
    EXPECT_FALSE(roller.IsStillDirtPresent());
    EXPECT_GT(roller.GetVisibleBubblesCount(), 30);
    EXPECT_FALSE(roller.canUseTool);
    // The roller must be parked outside exactly, with the tool refused again, while the bubbles it
    // left are still there for the shower.
    EXPECT_FLOAT_EQ(XOf(&roller), XOf(roller.outsidePosition));
}

}  // namespace
