/*
 * Puts the companion vehicle through a simulated road scene: which vehicle is picked, how it is
 * lent to a place, sent off, made to follow the truck and parked again. The helpers reach the
 * companion through the manager's single instance, so it must have loaded before they look at it.
 * Tests set up ground, manager and truck, add a place or zone that asks for the companion, then
 * let simulated time pass before checking positions.
 */
#include <set>

#include "framework/data/DataStonelay.h"
#include "truck/RoadFixture.h"
#include "world/companion/GeneratePNJ.h"
#include "world/companion/PNJManagerStonelay.h"
#include "world/companion/PNJMoveTrigger.h"
#include "world/companion/SetPositionBetweenPlayerAndPNJ.h"

using namespace engine;
using namespace SL;
using SL::Managers::DataStonelay;

namespace {

class Companion : public RoadFixture {
protected:
    PNJManagerStonelay& AddManager() { return Spawn<PNJManagerStonelay>("template: Companions.template"); }
    static SceneObject& Vehicle() { return *PNJManagerStonelay::Instance()->pnjGO; }
    static float X() { return Vehicle().GetTransform().Position().x; }

    void StartTrip() {
        AddGround();
        AddManager();
        AddTruck();
    }
    /// Within reach of the truck at the origin, so that it borrows the companion at once.
    SceneObject& AddSpot(float x, const std::string& rest = {}) {
        return Spawn(fmt::format("{{template: CompanionSpot.template, position: [{}, 0], {}}}", x, rest));
    }
    void AddFollowZone() {
        // The trigger is centred 50 to the right of a spot at -10 and is 50 wide, so it covers x
        // from 15 to 65. Tests drive to 45 to be inside it, to 75 to leave it and to 0 to back
        // out.
        AddSpot(-10.0f, R"(children: [{layer: GrumoTriggerLayer, position: [50, 0], components: [
            BoxCollider: {size: [50, 20]}, SL.PNJFollowPlayer: {generator: ../Slot}]}])");
        Run(1.0f);
    }
    void DriveTo(float x, float drive) {
        car->SetAutomaticDrive(true, drive);
        // Multiplying by the drive lets one condition serve both directions: with -0.5 and a goal
        // of 0 it holds once the truck's x is below 0.
        ASSERT_TRUE(RunUntil([&] { return (TruckPosition().x - x) * drive > 0.0f; }, 30.0f));
        car->SetAutomaticDrive(true, 0.0f);
    }
};

TEST_F(Companion, TheChoiceHasALoadBedAndHoldsForTheRun) {
    std::set<int> chosen;
    for (int i = 0; i < 12; ++i) {
        DataStonelay::Instance()->pnjIndex = -1;
        PNJManagerStonelay& manager = AddManager();
        ASSERT_TRUE(RunUntil(&PNJManagerStonelay::PNJExists));
        EXPECT_FALSE(Vehicle().IsActive());
        chosen.insert(DataStonelay::Instance()->pnjIndex);
        DestroyObject(&manager);
        Step();
    }
    // The set is sorted and free of duplicates, so the twelve picks must between them give both 0
    // and 5 and nothing else.
    EXPECT_THAT(chosen, testing::ElementsAre(0, 5));
}

TEST_F(Companion, AnUnfitChoiceGivesTheFirstVehicle) {
    const struct {
        int index;
        bool anyHasBed;
        // Index 5 is kept, while 2 and 99 are turned down for the first vehicle. The last case
        // also takes the beds from the whole list, which logs an error but still yields a vehicle.
        const char* name;
    } cases[] = {{5, true, "Hobbin"}, {2, true, "Trondo"}, {99, true, "Trondo"}, {-1, false, "Trondo"}};
    for (const auto& [index, anyHasBed, name] : cases) {
        DataStonelay::Instance()->pnjIndex = index;
        PNJManagerStonelay& manager = AddManager();
        for (PNJ_Stonelay& companion : manager.pnjs) companion.hasCache &= anyHasBed;
        ASSERT_TRUE(RunUntil(&PNJManagerStonelay::PNJExists));
        EXPECT_EQ(manager.pnjInfo->carName, name);
        EXPECT_THAT(Vehicle().Name(), testing::StartsWith(name));
        if (!anyHasBed) {
            EXPECT_TRUE(log.TakeError("There are no cars with cache"));
        }
        DestroyObject(&manager);
        Step();
    }
}

TEST_F(Companion, ARequestDuringTheLoadWaitsForIt) {
    Transform& site = Spawn("position: [7, 3]").GetTransform();
    PNJManagerStonelay& manager = AddManager();
    ASSERT_TRUE(RunUntil([&] { return manager.pnjInfo.has_value(); }));
    ASSERT_FALSE(PNJManagerStonelay::PNJExists());
    // The vehicle is chosen but not yet loaded here, so the request has to be kept until the load
    // ends.
    PNJManagerStonelay::AssignPNJ(&site, false, -2.0f);
    Step(5);

    EXPECT_EQ(manager.GetTransform().ChildCount(), 0);
    ASSERT_EQ(site.ChildCount(), 1);
    EXPECT_TRUE(Vehicle().IsActive());
    EXPECT_NEAR(X(), 7.0f, 0.1f);
    EXPECT_EQ(Vehicle().GetTransform().LocalScale(), Vec3(-2.2f, 2.2f, 1.0f));
}

TEST_F(Companion, EveryListenerHearsOfItOnceWheneverItWasAdded) {
    StartTrip();
    GeneratePNJ& slot = *AddSpot(20.0f).GetInChildren<GeneratePNJ>();
    int heard = 0;
    for (int i = 0; i < 20; ++i) {
        // One listener is added per step, before and after the vehicle arrives; a single lost or
        // doubled call would move the total off 20.
        slot.AddOnGeneratedActionOrCallIfAlreadyGenerated({kNoOwner, [&] { ++heard; }});
        Step();
    }
    EXPECT_EQ(heard, 20);
}

TEST_F(Companion, ItIsSentOffEitherWayParkedAndLentAgainAtRest) {
    StartTrip();
    for (const int direction : {1, -1}) {
        const Ref sendOff = AddSpot(15.0f).GetInChildren<PNJMoveTrigger>();
        Run(2.0f);
        EXPECT_NEAR(X(), 15.0f, 0.2f);
        sendOff->triggerDirection = direction;
        sendOff->TriggerMove();
        ASSERT_TRUE(RunUntil([] { return !Vehicle().IsActive(); }, 6.0f));
        // For -1 this asks for x below -29, so the companion has to go from 15 past the truck.
        EXPECT_GT(X() * static_cast<float>(direction), 29.0f);
        Step();
        EXPECT_FALSE(sendOff);
    }
}

TEST_F(Companion, ItFollowsBehindTheTruckAndStopsWhenThatBacksOut) {
    StartTrip();
    AddFollowZone();
    DriveTo(45.0f, 0.3f);
    Run(8.0f);
    EXPECT_NEAR(X(), TruckPosition().x - 15.0f, 2.5f);

    DriveTo(0.0f, -0.5f);
    Run(3.0f);
    const float x = X();
    Run(2.0f);
    EXPECT_NEAR(X(), x, 0.2f);
}

TEST_F(Companion, AfterFollowingItIsParkedLaterUnlessItIsLentAgain) {
    StartTrip();
    AddFollowZone();
    DriveTo(75.0f, 0.3f);
    Run(8.0f);
    EXPECT_TRUE(Vehicle().IsActive());
    EXPECT_TRUE(RunUntil([] { return !Vehicle().IsActive(); }, 10.0f));

    PNJManagerStonelay::ParkAfter(2.0f);
    // Parking is due in 2 seconds, but the new spot borrows the companion first, which must cancel
    // it.
    AddSpot(100.0f);
    Run(3.0f);
    EXPECT_TRUE(Vehicle().IsActive());
}

TEST_F(Companion, AtTheTunnelItComesFromBehindTheDrillInsteadOfWaitingInItsWay) {
    AddGround();
    AddManager();
    AddTruck("Forreuse");
    Spawn("{template: TunnelSite.template, position: [100, 0]}");
    constexpr float kApart = 9.0f;  // Two vehicles' half lengths.
    bool isInTheWay = false;
    Press(At(0.95f, 0.6f));
    ASSERT_TRUE(RunUntil(
        [&] {
            // Gathered at each check, because a companion that blocked the truck only for a moment
            // would go unnoticed at the end. A parked one does not count.
            isInTheWay |= Vehicle().IsActive() && std::abs(X() - TruckPosition().x) < kApart;
            return TruckPosition().x > 100.0f;
        },
        30.0f));
    EXPECT_TRUE(Vehicle().IsActive());
    EXPECT_LT(X(), TruckPosition().x - kApart);
    EXPECT_FALSE(isInTheWay);
}

TEST_F(Companion, TheMidpointKeepsToItsSideOfTheTruck) {
    StartTrip();
    const SceneObject& spot = AddSpot(-12.0f, R"(children: [
        {name: Free, components: [SL.SetPositionBetweenPlayerAndPNJ: {pnjGenerator: ../Slot}]},
        {name: Ahead, components: [SL.SetPositionBetweenPlayerAndPNJ:
            {pnjGenerator: ../Slot, camConstraints: OnlyIfPNJFrontCar}]}])");
    Run(2.0f);
    // Halfway between the truck at 0 and the companion at -12 is -6. The other object wants the
    // companion in front, so it stays at the truck.
    EXPECT_NEAR(spot.GetTransform().Find("Free")->Position().x, -6.0f, 0.2f);
    EXPECT_NEAR(spot.GetTransform().Find("Ahead")->Position().x, 0.0f, 0.2f);
}

}  // namespace
