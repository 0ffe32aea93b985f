#include "engine/render/Camera.h"
#include "play/Menus.h"
#include "truck/props/Physicstouch.h"

using namespace engine;

namespace play {
namespace {

constexpr float kFullSpeed = 28.0f;

float Speed(Player& player) {
    return Truck(player)->carRigidbody2D->Velocity().x;
}
float Height(Player& player) {
    return Truck(player)->carRigidbody2D->Position().y;
}
float Tilt(Player& player) {
    return std::abs(Truck(player)->carRigidbody2D->Angle());
}

void LiftAndDrop(Player& player) {
    const Ref truck = Truck(player);
    player.Press(player.Clumsy(player.PointOf(truck)));
    player.Slide(player.At(0.5f, 0.75f), player.Paced(0.6f));
    player.Wait(0.3f);
    player.Expect(truck->isLifted && Height(player) > 12.0f, "the finger lifts the truck");
    player.Reach("lifted");
    player.Release();
    WaitForRest(player);
    player.Expect(player.log.Contains("Playing TruckLand"), "the landing is heard");
}

void ThrowWhileDriving(Player& player) {
    const Ref crate = player.Find("Crate")->Get<SL::Physicstouch>();
    player.Press(player.Clumsy(player.PointOf(crate)));
    player.Slide(player.At(0.6f, 0.6f), player.Paced(0.5f));
    StartDriving(player);
    player.WaitFor(
        "the truck to drive under the held crate", [&] { return Speed(player) > 8.0f; }, 2.0f);
    player.Expect(crate->isLifted, "one finger holds the crate while another drives");
    player.Reach("two fingers at once");
    player.Slide(player.At(0.7f, 0.9f), 0.15f);
    player.Release();
    player.Expect(!crate->isLifted && glm::length(crate->Get<Body>()->Velocity()) > 15.0f, "the crate is thrown");
    player.Wait(0.6f);
    player.Reach("props flying");
    StopDriving(player);
    WaitForRest(player);
}

void DriveBrakeAndReverse(Player& player) {
    const Ref truck = Truck(player);
    const Ref camera = Camera::Main();
    const float restingSize = camera->size;
    const float restingPitch = truck->motorLoopSound->GetPitch();

    DriveUntil(player, "full speed", [&] { return Speed(player) > kFullSpeed && camera->size > restingSize + 1.0f; });
    player.Expect(truck->motorLoopSound->GetPitch() > restingPitch + 0.2f && truck->motorLoopSound->GetVolume() > 0.5f,
                  "the engine rises with the speed");
    player.Expect(player.PointOf(truck).x < player.At(0.3f, 0.0f).x, "the camera looks ahead");
    player.Reach("full speed");
    WaitForRest(player);
    player.Expect(player.log.Contains("Playing TruckBrake"), "letting go brakes");

    DriveUntil(
        player, "reversing", [&] { return Speed(player) < -20.0f; }, Heading::Backward);
    player.Reach("reversing");
    WaitForRest(player);
}

void CrossTheCourse(Player& player) {
    const Ref truck = Truck(player);
    StartDriving(player);
    player.WaitFor("the mud to slow the truck", [&] { return truck->isSlowed && Speed(player) < 10.0f; });
    player.Reach("crawling through mud");
    player.WaitFor("the jump", [&] { return !truck->isGrounded && Tilt(player) > 15.0f && Height(player) > 7.0f; });
    player.Reach("off the ramp");
    player.WaitFor(
        "a level landing", [&] { return truck->isGrounded && Tilt(player) < 3.0f; }, 4.0f);
    player.WaitFor("the hill", [&] { return truck->isGrounded && Height(player) > 8.0f; });
    player.Reach("up the hill");
    StopDriving(player);

    ParkAt(player, 640.0f);
    player.Expect(std::abs(TruckX(player) - 640.0f) < 5.0f && Tilt(player) < 3.0f, "the truck parks upright");
    player.Reach("the end of the course");
}

void PlayDrive(Player& player) {
    LaunchTrip(player, Vehicle::Bulldozer, Place::Village);
    WaitForRest(player);
    player.Reach("the start");
    LiftAndDrop(player);
    DriveBrakeAndReverse(player);
}

void PlayCourse(Player& player) {
    player.Launch("Demo_Drive");
    WaitForRest(player);
    ThrowWhileDriving(player);
    CrossTheCourse(player);
}

const Scenario kDrive("drive", "from launch to a trip: lifts the truck, drives, brakes and reverses", &PlayDrive);
const Scenario kCourse("drive-course", "throws a prop, and drives through mud, over a ramp and hills", &PlayCourse);

}  // namespace
}  // namespace play
