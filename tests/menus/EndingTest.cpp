/*
 * Drives a truck into the ending zone and checks that it is brought to its final spot, that the
 * trip is forgotten at the right moment and that the companion does not start the ending. The
 * fixture registers the truck and a map in the shared DataStonelay, and each test then places the
 * zone with AddEnding.
 */
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/ending/EndGameAnimationController.h"
#include "truck/RoadFixture.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace {

class Ending : public RoadFixture {
protected:
    Ending() {
        AddGround();
        AddTruck("Forreuse");
        choices.SetPlayerCar(car);
        // A map must be chosen beforehand, or its reset to kNone could not be seen.
        choices.mapID = 1;
    }

    /// With its trigger at x 20, and the final spot that far beyond.
    void AddEnding(float spot) {
        // Spot is a child of the zone, so its place adds to the zone's 20: a spot of 50 lies at x
        // 70, and one of -25 at x -5. The trigger itself reaches from x 19 to 21.
        ending = &Spawn<SL::EndGameAnimationController>(fmt::format(R"(
            layer: GrumoTriggerLayer
            position: [20, 0]
            components:
              - BoxCollider: {{size: [2, 50], trigger: true}}
              - SL.EndGameAnimationController: {{carFinalPos: Spot, screenZoom: 17, onEnteredEndingZone: FanfareWin}}
            children: [{{name: Spot, position: [{}, 0]}}])",
                                                                    spot));
    }
    void CrawlInAndPark() {
        car->SetAutomaticDrive(true, 0.1f);
        // A truck that is never brought to its spot fails here after 40 s.
        ASSERT_TRUE(RunUntil([&] { return ending->IsPositioned(); }, 40.0f));
        EXPECT_NEAR(TruckPosition().x, ending->carFinalPos->Position().x, 2.1f);
    }

    DataStonelay& choices = *DataStonelay::Instance();
    Ref<SL::EndGameAnimationController> ending;
};

TEST_F(Ending, ParksACrawlingTruckAndForgetsTheTripOnlyAsTheMenuLoads) {
    AddEnding(50.0f);
    CrawlInAndPark();
    // 4.3 s after parking the trip is still known; 0.2 s later it is forgotten and the fade has
    // begun. The reset must not come before the fade, as the choice is still in use until then.
    Run(4.3f);
    EXPECT_EQ(choices.mapID, 1);
    EXPECT_FALSE(PW::ScenesManager::Instance()->IsFading());
    Run(0.2f);
    EXPECT_EQ(choices.mapID, DataStonelay::kNone);
    EXPECT_TRUE(PW::ScenesManager::Instance()->IsFading());
}

TEST_F(Ending, ReversesATruckThatIsPastItsSpot) {
    // The spot at x -5 lies before the trigger, so the truck has already passed it on entering and
    // can get there only in reverse.
    AddEnding(-25.0f);
    CrawlInAndPark();
}

TEST_F(Ending, IsNotStartedByTheCompanion) {
    AddEnding(50.0f);
    // This is within the trigger, which reaches 25 up and down from y 0, so the companion does
    // touch the zone.
    Spawn("{template: Trondo.template, position: [20, 3]}");
    Run(0.5f);
    EXPECT_FALSE(ending->isInEnding);
}

}  // namespace
