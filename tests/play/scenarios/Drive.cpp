/*
 * Takes a truck along one farm road and checks how it answers to being lifted, tipped, driven,
 * braked and reversed, and how it meets a prop, mud and a ramp. PlayDrive runs the steps in a
 * fixed order on the same trip, so each starts where the last one left the truck. The early steps
 * end with the truck at rest or level, which the next one builds on. DriveUpTo searches only the
 * road ahead, so the mud has to be taken before the ramp.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/constants/Layers.h"
#include "play/Menus.h"
#include "play/sites/SitePlayer.h"
#include "truck/props/Physicstouch.h"

using namespace engine;

namespace play {
namespace {

constexpr float kFullSpeed = 28.0f;
constexpr float kPropDistance = 15.0f;

// The sign is kept: driving backward gives a negative speed, which the test for reversing relies
// on.
float Speed(Player& player) {
    return Truck(player)->carRigidbody2D->Velocity().x;
}
float Height(Player& player) {
    return Truck(player)->carRigidbody2D->Position().y;
}
// Without its sign, so that tipping forward and tipping backward both count.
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
    const auto xOf = [](const SL::Physicstouch* prop) { return prop->GetTransform().Position().x; };
    // The leftmost prop on the road. There has to be at least one, since min needs a range that is
    // not empty.
    const Ref prop = std::ranges::min(FindAll<SL::Physicstouch>(), {}, xOf);
    // A prop at x = 100 has the truck park at 85, which leaves it a stretch to gather speed before
    // it passes below.
    ParkAt(player, xOf(prop) - kPropDistance);
    player.Wait(1.5f);  // For the camera.
    player.Press(player.Clumsy(player.PointOf(prop)));
    player.Slide(player.At(0.6f, 0.6f), player.Paced(0.5f));
    StartDriving(player);
    player.WaitFor(
        "the truck to drive under the held prop", [&] { return Speed(player) > 8.0f; }, 2.0f);
    player.Expect(prop->isLifted, "one finger holds the prop while another drives");
    player.Reach("two fingers at once");
    // This slide is short and quick, and the release follows at once, so the prop leaves the
    // finger with speed.
    player.Slide(player.At(0.7f, 0.9f), 0.15f);
    player.Release();
    player.Expect(!prop->isLifted && glm::length(prop->Get<Body>()->Velocity()) > 15.0f, "the prop is thrown");
    player.Wait(0.6f);
    player.Reach("props flying");
    StopDriving(player);
    WaitForRest(player);
}

void DriveBrakeAndReverse(Player& player) {
    const Ref truck = Truck(player);
    const Ref camera = Camera::Main();
    // Size and pitch are read while the truck stands still, as the later checks measure the change
    // from them and not fixed values.
    const float restingSize = camera->size;
    const float restingPitch = truck->motorLoopSound->GetPitch();

    DriveUntil(player, "full speed", [&] { return Speed(player) > kFullSpeed && camera->size > restingSize + 1.0f; });
    player.Expect(truck->motorLoopSound->GetPitch() > restingPitch + 0.2f && truck->motorLoopSound->GetVolume() > 0.5f,
                  "the engine rises with the speed");
    // With the truck in the left 30 percent of the screen, most of the view lies in front of it.
    player.Expect(player.PointOf(truck).x < player.At(0.3f, 0.0f).x, "the camera looks ahead");
    player.Reach("full speed");
    WaitForRest(player);
    player.Expect(player.log.Contains("Playing TruckBrake"), "letting go brakes");

    DriveUntil(
        player, "reversing", [&] { return Speed(player) < -20.0f; }, Heading::Backward);
    player.Reach("reversing");
    WaitForRest(player);
}

/// Yanking it about tips it as far as a finger can: a carried truck levels itself too fast to be turned over.
void TipAndWatchItRecover(Player& player) {
    const Ref truck = Truck(player);
    const auto isTipped = [&] { return Tilt(player) > 18.0f; };
    constexpr int kMostYanks = 200;
    for (int yank = 0; !isTipped(); ++yank) {
        player.Expect(yank < kMostYanks, "a yank that tips the truck");
        // The finger of the last yank is still down here, and the truck could not come to rest
        // while held.
        player.ReleaseAll();
        WaitForRest(player);
        player.Press(player.PointOf(truck));
        player.Wait(0.1f);
        for (int tug = 0; tug < 4 && !isTipped(); ++tug) {
            player.Place(player.At(player.Hand().Range(0.01f, 0.55f), player.Hand().Range(0.01f, 0.7f)));
            // The wait ends as soon as the truck tips, and both loops then stop with the finger
            // still holding it, so the release after them starts the recovery.
            player.WaitUpTo(player.Paced(0.4f), isTipped);
        }
    }
    player.Reach("tipped");
    player.Release();
    // It rocks on its springs for a while, and may stand still for a moment at the top of a swing.
    const auto standsLevel = [&] {
        return truck->isGrounded && Tilt(player) < 3.0f && glm::length(truck->carRigidbody2D->Velocity()) < 0.3f;
    };
    player.WaitFor("the truck rights itself", standsLevel, 6.0f);
}

/// Drives on, doing the work that is in the way, until the next object on that layer is near.
void DriveUpTo(Player& player, const std::string& what, int layer) {
    constexpr float kRunUp = 45.0f;
    float x = kInfinity;
    for (const Collider* collider : FindAll<Collider>()) {
        const float left = collider->WorldBounds().min.x;
        // Anything nearer than the run-up is passed over, as there would be no room to gather
        // speed. With the truck at 100 and mud at 130 and 200, the one at 200 is chosen and the
        // drive ends just past 155.
        if (collider->Layer() == layer && left > TruckX(player) + kRunUp) x = std::min(x, left);
    }
    // If nothing matched, x is still infinite, and the failure names what the road lacks.
    player.Expect(x < kInfinity, what + " on this road");
    PlaySitesUntil(player, what, [&] { return TruckX(player) > x - kRunUp; });
}

void CrawlThroughMud(Player& player) {
    const Ref truck = Truck(player);
    DriveUpTo(player, "mud", SL::Constants::Layers::SlowVehicleLayer);
    // Being slow is not enough, as a braking truck is slow too: moveDir shows that it is still
    // being driven forward, and isSlowed that something holds it back.
    DriveUntil(
        player, "a crawl through the mud",
        [&] { return truck->isSlowed && truck->moveDir == 1.0f && Speed(player) < 10.0f; }, Heading::Forward, 5.0f);
    player.Reach("crawling through mud");
}

void TakeTheRamp(Player& player) {
    const Ref truck = Truck(player);
    DriveUpTo(player, "a ramp", SL::Constants::Layers::Ramp);
    // Off the ground, tilted and high all at once, so a mere bump on the road does not pass for
    // the jump.
    DriveUntil(
        player, "the jump", [&] { return !truck->isGrounded && Tilt(player) > 15.0f && Height(player) > 7.0f; },
        Heading::Forward, 6.0f);
    player.Reach("off the ramp");
    player.WaitFor(
        "a level landing", [&] { return truck->isGrounded && Tilt(player) < 3.0f; }, 4.0f);
    player.Reach("landed level");
}

// Whichever start block is drawn, the farm's road has a prop in it, and mud and a ramp in that order further on.
void PlayDrive(Player& player) {
    LaunchTrip(player, Vehicle::Bulldozer, Place::Farm);
    WaitForRest(player);
    player.Reach("the start");
    LiftAndDrop(player);
    TipAndWatchItRecover(player);
    ThrowWhileDriving(player);
    DriveBrakeAndReverse(player);
    CrawlThroughMud(player);
    TakeTheRamp(player);
}

const Scenario kDrive("drive",
                      "on a trip: lifts, tips, throws a prop, drives, brakes, reverses, and takes mud and a ramp",
                      &PlayDrive);

}  // namespace
}  // namespace play
