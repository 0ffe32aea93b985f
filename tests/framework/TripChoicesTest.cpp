/*
 * Checks how the vehicle chosen in the shared DataStonelay instance is built and announced, and
 * how marked objects are switched by the truck's position. A test writes carID, calls
 * InstantiateCar and steps the game before it reads what the listeners heard. The listeners append
 * to one list in the fixture, so a test that changes scenes clears that list before it counts
 * again.
 */
#include "engine/physics/Collider.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "framework/distance/ActivateObjectsManager.h"
#include "support/GameFixture.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace {

class TripChoices : public GameFixture {
protected:
    /// Adds the vehicle's name to `told`.
    DataStonelay::CarCallback Listener(Object* owner) {
        // The owner ties the callback to a lifetime: once it is destroyed the listener is no
        // longer called, while the lambda itself touches only the fixture.
        return {owner, [this](SL::WheelJointCarMovement* car) { told.push_back(car->Name()); }};
    }

    DataStonelay& data = *DataStonelay::Instance();
    std::vector<std::string> told;
};

TEST_F(TripChoices, ListenersHearOnceOfTheVehicleOfTheirOwnScene) {
    data.carID = DataStonelay::kNone;
    DataStonelay::InstantiateCar(Listener(&data));
    Step();
    DataStonelay::AddOnCarSetListener(Listener(&data));
    // The first name comes from InstantiateCar. The second comes from the late listener, which is
    // called at once because the vehicle already stands; no step lies between.
    EXPECT_THAT(told, testing::ElementsAre("Grumo_Minigames(Clone)", "Grumo_Minigames(Clone)"));

    for (const Collider* collider : DataStonelay::GetCar()->GetAllInChildren<Collider>()) {
        EXPECT_EQ(DataStonelay::PlayerIsCollider(*collider), collider->Layer() == SL::Constants::Layers::CarBody);
    }
    EXPECT_FALSE(DataStonelay::PlayerIsCollider(Spawn<Collider>("{layer: PNJ, components: [BoxCollider]}")));

    SwitchTo(kEmptyScene);
    EXPECT_FALSE(DataStonelay::GetCar());
    // Neither listener of the first scene may speak again, so a single name is expected below.
    told.clear();
    data.carID = DataStonelay::kCrane;
    DataStonelay::InstantiateCar(Listener(&data));
    Step();
    EXPECT_THAT(told, testing::ElementsAre("Grue(Clone)"));
}

TEST_F(TripChoices, ABadChoiceIsLoggedAndItsDeadListenersAreNeverCalled) {
    AddContent("TestRock.template", "name: TestRock");
    SceneObject& owner = Spawn("name: Owner");
    data.carID = 4;
    DataStonelay::InstantiateCar(Listener(&owner));
    EXPECT_TRUE(log.TakeError("no vehicle 4"));
    // Index 0 picks the one template in the list. It exists but holds nothing except a name, so it
    // is refused as no vehicle.
    DataStonelay::InstantiateCar(0, std::array<std::string, 1>{"TestRock"}, "", Listener(&owner));
    Step();
    EXPECT_TRUE(log.TakeError("not a vehicle"));

    // The owner dies before a good vehicle is built, so a listener left over from the two failed
    // calls would show up in told.
    owner.Destroy();
    data.carID = 0;
    Step();
    DataStonelay::InstantiateCar();
    Step();
    EXPECT_TRUE(DataStonelay::GetCar());
    EXPECT_THAT(told, testing::IsEmpty());
}

TEST_F(TripChoices, MarkedObjectsAreSwitchedAsTheTruckPassesACheckpoint) {
    Spawn<SL::ActivateObjectsManager>();
    const SceneObject& start = Spawn("components: [SL.ActivateOnDistance]");
    const SceneObject& ahead = Spawn("{position: [240, 0], components: [SL.ActivateOnDistance]}");
    DataStonelay::InstantiateCar();
    Run(5.2f);
    const auto activeAt = [&](float x) {
        DataStonelay::GetCar()->GetTransform().SetPosition({x, 0, 0});
        Step();
        return std::pair(start.IsActive(), ahead.IsActive());
    };
    // The object ahead stands at 240, so it is 50 away at 190 and 38.5 away at 201.5. Both objects
    // change over between these two positions.
    EXPECT_EQ(activeAt(190), std::pair(true, false));
    EXPECT_EQ(activeAt(201.5f), std::pair(false, true));
}

}  // namespace
