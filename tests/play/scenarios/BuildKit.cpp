/*
 * Builds a small scene by dragging items from the shelf into the world. Place returns a reference
 * to the item it has just dropped, and TurnUpright and ThrowAway press on that item where it
 * stands at that moment. Each helper lifts its fingers and waits before it returns, so the next
 * one starts with no touch left down.
 */
#include "play/BuildKit.h"
#include "engine/physics/Body.h"
#include "menus/buildkit/ItemUIModel.h"
#include "menus/buildkit/VehicleItem.h"

using namespace engine;

namespace play {
namespace {

using Item = Ref<SL::PhysicItem>;

void ScrollTo(Player& player, const std::string& label) {
    player.Expect(ScrollKitShelfTo(player, label, 20.0f), label + " to scroll in");
}

// The new item is taken from the end of the list, so the count must first have grown by exactly
// one. Its position is checked at once, within 1 unit of the target, and only then does it get a
// second to settle.
Item Place(Player& player, const std::string& label, Vec2 where) {
    ScrollTo(player, label);
    const std::size_t before = FindAll<SL::PhysicItem>().size();
    player.Drag(player.Clumsy(player.PointOf(KitCellInView(player, label))), player.PointOf(WithZ(where, 0.0f)),
                player.Paced(0.6f));
    const std::vector<SL::PhysicItem*> items = FindAll<SL::PhysicItem>();
    player.Expect(items.size() == before + 1, "one more item");
    const Item item = items.back();
    player.Expect(glm::distance(item->GetTransform().Position2D(), where) < 1.0f, label + " where it was put");
    player.Wait(1.0f);
    return item;
}

/// Lifts it, and circles a second finger a quarter turn round the first.
void TurnUpright(Player& player, const Item& item, Vec2 where) {
    const Vec2 middle = player.PointOf(WithZ(where, 0.0f));
    // A distance in pixels, 0.15 of the screen's height, used for both axes so that the second
    // finger's path is a true circle.
    const float reach = player.At(0.0f, 0.15f).y;
    player.Press(player.PointOf(item));
    player.Slide(middle, player.Paced(0.6f));
    player.Press(middle + Vec2(reach, 0.0f), 1);
    // Runs from 0 to 92 degrees in 47 small steps, so the item can follow the finger; ending at 92
    // stays inside the 5 degrees allowed around 90.
    for (float angle = 0.0f; angle <= 92.0f; angle += 2.0f) {
        player.Place(middle + DirectionOf(angle) * reach, 1);
        player.Step();
    }
    // Checked while both fingers still hold the item, before gravity or a neighbour can tilt it.
    player.Expect(std::abs(item->rigidbody->Angle() - 90.0f) < 5.0f, "the item to stand upright");
    player.Reach("turned with two fingers");
    player.Release(1);
    player.Release();
    player.Wait(1.0f);
}

// The reference turns false once the item is destroyed, which is how the deletion is noticed; the
// caller's reference is empty from then on.
void ThrowAway(Player& player, const Item& item) {
    player.Press(player.PointOf(item));
    player.Slide(player.At(0.4f, 0.12f), player.Paced(0.8f));
    player.Wait(0.2f);
    player.Reach("over the bin");
    player.Release();
    player.WaitFor(
        "the item to be deleted", [&] { return !item; }, 1.0f);
    player.Wait(0.6f);
}

void PlayBuildKit(Player& player) {
    player.Launch("Demo_BuildKit");
    player.Wait(1.0f);
    player.Reach("the playroom");

    const Item cube = Place(player, "CubeStar", {-12, -2});
    const Item roof = Place(player, "Triangle", {-12, 0});
    // The two were put down exactly 2 units apart, so this passes only if the roof has come to
    // rest higher above the cube than that.
    player.Expect(roof->GetTransform().Position().y > cube->GetTransform().Position().y + 2.0f, "a stack");
    const Item plank = Place(player, "Plank", {0, -2});
    TurnUpright(player, plank, {0, 0});
    player.Expect(std::abs(cube->rigidbody->Angle()) < 2.0f, "the other items to stay as they are");
    ThrowAway(player, plank);

    ChooseKitCategory(player, "Houses");
    Place(player, "WallDoor", {10, -3});
    Place(player, "WallWindow", {13.6f, -3});
    Place(player, "Roof", {11.8f, 0});
    ChooseKitCategory(player, "Toys");
    Place(player, "Duck", {4, 2});
    player.Reach("a house and a duck");

    ChooseKitCategory(player, "Vehicles");
    const Item truck = Place(player, "Pibbo", {-5, 0});
    // Read before the tap, as the truck moves afterwards: parked at -5, it has to pass -2 within 3
    // seconds.
    const float parkedAt = truck->GetTransform().Position().x;
    player.Tap(truck);
    player.WaitFor(
        "the vehicle to drive off", [&] { return truck->GetTransform().Position().x > parkedAt + 3.0f; }, 3.0f);
    player.Reach("driving");
    ThrowAway(player, truck);
    Place(player, "Bulldozer", {-5, 0});
    player.Reach("all built");
}

const Scenario kBuildKit("build-kit", "drags items from the shelf, stacks, turns, drives and deletes them",
                         &PlayBuildKit);

}  // namespace
}  // namespace play
