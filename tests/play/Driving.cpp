#include "play/Driving.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/data/DataStonelay.h"
#include "menus/buttons/LoadSceneOnClickSL.h"
#include "truck/vehicle/MoveCarInput.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace play {
namespace {

/// Long enough for the truck to have taken up a finger that it can use.
constexpr float kPatience = 0.5f;

constexpr float kUnderground = 0.1f;

/// A minigame's sign stops the truck for as long as it is held.
bool IsOnSign(Vec2 point) {
    if (!Camera::Main()) return false;
    const Vec2 world = Camera::Main()->ScreenToWorldPoint(point);
    return std::ranges::any_of(FindAll<SL::LoadSceneOnClickSL>(),
                               [&](const auto* sign) { return sign->col2D && sign->col2D->Contains(world); });
}

/// Below the buttons in the corners, and mostly above the truck and what stands along the road.
Vec2 EdgePoint(Player& player, Heading heading) {
    const float inset = player.Hand().Range(0.03f, 0.12f);
    const float x = heading == Heading::Forward ? 1.0f - inset : inset;
    const Vec2 point = player.At(x, player.Hand().Range(0.58f, 0.72f));
    return IsOnSign(point) ? player.At(x, kUnderground) : point;
}

/// The finger drives nothing: it is where the truck does not hear it, or on a sign or an animal, which hold the truck.
bool IsFingerAstray() {
    const SL::WheelJointCarMovement* truck = DataStonelay::GetCar();
    if (!truck || !truck->carMove || truck->isDigging || truck->autoMove || truck->isUsingTool) return false;
    // A site, the ending and a landing after a dig give the drive back by themselves.
    const bool isHeldByTheGame = truck->currentEvent || truck->carMove->isInEnding || !truck->groundedAfterDigging;
    if (!truck->carMove->allowCarMovement) return !isHeldByTheGame;
    return truck->moveDir == 0.0f;
}

}  // namespace

Ref<SL::WheelJointCarMovement> Truck(Player& player) {
    player.WaitFor("the truck", [] { return DataStonelay::GetCar() && DataStonelay::GetCar()->isPlayer; });
    return DataStonelay::GetCar();
}

float TruckX(Player& player) {
    return Truck(player)->GetTransform().Position().x;
}

void StartDriving(Player& player, Heading heading) {
    player.Press(EdgePoint(player, heading), kDrivingFinger);
}

void StopDriving(Player& player) {
    player.Release(kDrivingFinger);
}

void DriveUntil(Player& player, const std::string& what, const std::function<bool()>& condition, Heading heading,
                float seconds) {
    const float deadline = player.Seconds() + seconds;
    bool isThere = condition();
    while (!isThere) {
        StartDriving(player, heading);
        do {
            isThere = player.WaitUpTo(kPatience, condition);
            player.Expect(isThere || player.Seconds() < deadline, "driving reaches " + what);
        } while (!isThere && !IsFingerAstray());
        StopDriving(player);
    }
}

void ParkAt(Player& player, float x) {
    constexpr float kNearEnough = 3.0f;
    constexpr float kCoastingTime = 0.75f;
    constexpr int kTries = 6;
    const Ref truck = Truck(player);
    for (int i = 0; i < kTries && std::abs(TruckX(player) - x) > kNearEnough; ++i) {
        const float direction = Sign(x - TruckX(player));
        const auto wouldCoastThere = [&] {
            return (TruckX(player) + truck->carRigidbody2D->Velocity().x * kCoastingTime - x) * direction >= 0.0f;
        };
        DriveUntil(player, "the parking spot", wouldCoastThere,
                   direction > 0.0f ? Heading::Forward : Heading::Backward);
        WaitForRest(player);
    }
}

void WaitForRest(Player& player) {
    constexpr float kRestingSpeed = 0.3f;
    const Ref truck = Truck(player);
    player.WaitFor("the truck to stand", [&] {
        return truck->isGrounded && glm::length(truck->carRigidbody2D->Velocity()) < kRestingSpeed &&
               std::abs(truck->dirSpeed) * kDegToRad < kRestingSpeed;
    });
}

}  // namespace play
