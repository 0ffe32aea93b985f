/*
 * Tests the paintshop, where a truck is given a costume by touching buckets and then drives off to
 * the road. Each test fills the shared player data first and opens the scene after that, because
 * the shop reads its vehicle, costume and map from there. Ending the scene writes the chosen
 * costume back to the data and starts loading the road, at once or after the truck has left.
 */
#include "engine/render/SpriteRenderer.h"
#include "framework/data/DataStonelay.h"
#include "framework/scenes/ScenesManager.h"
#include "minigames/paintshop/CarPainter.h"
#include "minigames/paintshop/PaintshopChangeVehicleButton.h"
#include "minigames/paintshop/PaintshopControllerSL.h"
#include "support/Fingers.h"
#include "support/GameFixture.h"
#include "truck/vehicle/CarDisguise.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace {

constexpr int kDinosaur = 2, kBee = 4;

class Paintshop : public Fingers<GameFixture> {
protected:
    // Not done in a constructor, so that a test can change the data beforehand. It may be called
    // again to reload the shop.
    void Open() {
        SwitchTo("Stonelay_Paintshop");
        shop = FindFirst<SL::PaintshopControllerSL>();
    }
    // The costume number is an index into the disguises of the hat, and the sprite on show must be
    // that very one.
    static bool Wears(int costume) {
        return Named<SpriteRenderer>("Hat").Sprite() == Named<SL::CarDisguise>("Hat").disguises[costume];
    }
    static bool IsLeaving() { return PW::ScenesManager::Instance()->IsLoadingScene(); }

    DataStonelay& data = *DataStonelay::Instance();
    Ref<SL::PaintshopControllerSL> shop;
};

TEST_F(Paintshop, TheCostumeLastTriedOnIsBothWornAndKept) {
    data.disguiseID = kDinosaur;
    data.disguiseIDtmp = kBee;
    Open();
    EXPECT_TRUE(Wears(kBee));
    EXPECT_TRUE(shop->brush->IsWithin(Named<Transform>("BeeBucket")));

    // As when the vehicle takes longer to load than the buckets to set up.
    DataStonelay::InstantiateCar({shop.Get(), &SL::PaintshopControllerSL::OnCarInstantiated});
    DestroyObject(shop->carScript);
    Run(0.5f);
    shop->EndScene(true);
    // The data began with the dinosaur as the kept costume, so the bee can only have come from the
    // one tried on.
    EXPECT_EQ(data.disguiseID, kBee);
}

TEST_F(Paintshop, WithoutAVehicleTheCostumeIsKeptAndTheRoadComesAtOnce) {
    data.carID = 99;
    Open();
    EXPECT_TRUE(log.TakeError("no vehicle 99"));
    data.carID = 0;

    Named<SL::CarPainter>("BeeBucket").OnTouchBegan();
    shop->EndScene(true);
    // A single step is enough here, as there is no truck whose departure has to be awaited.
    Step();
    EXPECT_EQ(data.disguiseID, kBee);
    EXPECT_TRUE(IsLeaving());
}

TEST_F(Paintshop, TheRoadWaitsForTheTruckAndNoBucketChangesItMeanwhile) {
    Open();
    Named<SL::CarPainter>("BeeBucket").OnTouchBegan();
    shop->EndScene(true);
    // Some way into the departure: the road is not loading yet, and the other bucket has to be
    // ignored.
    Run(0.7f);
    Named<SL::CarPainter>("DinosaurBucket").OnTouchBegan();
    EXPECT_TRUE(Wears(kBee));
    EXPECT_FALSE(IsLeaving());

    ASSERT_TRUE(RunUntil(&IsLeaving));
    EXPECT_FALSE(Named<SpriteRenderer>("Decal").IsVisible());
}

TEST_F(Paintshop, TheChangerIsOnlyForTheCity) {
    for (const bool isCity : {false, true}) {
        data.isMinigameMap = isCity;
        Open();
        Run(1.1f);
        EXPECT_EQ(Named<SpriteRenderer>("Changer").IsEnabled(), isCity);
        EXPECT_EQ(Named<SL::PaintshopChangeVehicleButton>("Changer").isInteractable, isCity);
    }
}

}  // namespace
