/*
 * Plays the paint shop by dressing the truck from the buckets and changing its shape, and checks
 * the costume after each step. The costume is never taken from the shop's own state: it is read
 * from the sprite on the truck's hat, so the same check works in the shop and on the road.
 * Whatever opens the shop anew has to wait for the truck before the hat can be read. One full
 * scenario covers finishing and turning a costume down, and a short round lets other scenarios
 * play the shop once they are in it.
 */
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/data/DataStonelay.h"
#include "minigames/paintshop/CarPainter.h"
#include "minigames/paintshop/PaintshopChangeVehicleButton.h"
#include "minigames/paintshop/PaintshopControllerSL.h"
#include "minigames/shared/EndMinigameButton.h"
#include "play/minigames/MinigamePlayer.h"
#include "truck/vehicle/CarDisguise.h"

using namespace engine;
using SL::Managers::DataStonelay;

namespace play {
namespace {

// Costumes are numbered from 0 to 5, matching both the buckets' disguiseID and the positions in
// the hat's disguises.
constexpr int kCostumes = 6;

/// Told by the truck's hat.
int WornCostume() {
    // Needs a truck with its hat in the scene; in the shop, call WaitForShop first.
    const Transform& hat = *DataStonelay::GetCar()->GetTransform().FindDescendant("Hat");
    const auto& hats = hat.Get<SL::CarDisguise>()->disguises;
    // A sprite that is not among the disguises gives the list's size, one past the last costume.
    return static_cast<int>(std::ranges::find(hats, hat.Get<SpriteRenderer>()->Sprite()) - hats.begin());
}

Ref<SL::PaintshopControllerSL> WaitForShop(Player& player) {
    const Ref<SL::PaintshopControllerSL> shop = player.Find<SL::PaintshopControllerSL>();
    player.WaitFor("the truck", [&] { return shop->carScript != nullptr; });
    player.Wait(0.3f);
    return shop;
}

void TryOn(Player& player, int costume) {
    const std::vector<SL::CarPainter*> buckets = FindAll<SL::CarPainter>();
    // There must be a bucket for this costume, as the search result is used directly.
    const Transform& bucket = (*std::ranges::find(buckets, costume, &SL::CarPainter::disguiseID))->GetTransform();
    player.Tap(player.Clumsy(player.PointOf(bucket.TransformPoint({0.0f, 1.5f, 0.0f}))));
    player.Wait(player.Paced(0.4f));
    player.Expect(WornCostume() == costume, "the bucket dresses the truck");
}

int TryOnAnother(Player& player) {
    // Adds 1 to 5 and wraps round, so the result always differs from the worn one: from 4, a draw
    // of 3 gives 7 % 6 = 1.
    const int costume = (WornCostume() + player.Hand().Range(1, kCostumes)) % kCostumes;
    TryOn(player, costume);
    return costume;
}

void ChangeVehicle(Player& player) {
    const Ref<SL::PaintshopChangeVehicleButton> changer = player.Find<SL::PaintshopChangeVehicleButton>();
    player.WaitFor("the changer", [&] { return changer->isInteractable; });
    player.Tap(player.Clumsy(player.PointOf(changer.Get())));
    // The reference turns null once the old button is destroyed. Without this wait, WaitForShop
    // could find the old controller, whose truck is already set, and return too early.
    player.WaitFor("the shop to open anew", [&] { return !changer; });
    WaitForShop(player);
}

void Finish(Player& player) {
    player.Tap(player.Clumsy(player.PointOf(player.Find<SL::EndMinigameButton>().Get())));
    player.Wait(2.0f);
    player.Reach("it drives off");
}

void PaintTruck(Player& player) {
    WaitForShop(player);
    TryOnAnother(player);
    Finish(player);
    player.WaitForScene(SL::Constants::Scenes::Road);
}

void PlayPaintshop(Player& player) {
    LaunchCity(player);
    float returnX = EnterMinigame(player, SceneId::Paintshop);
    WaitForShop(player);
    player.Reach("the paint shop");
    for (int costume = 1; costume < kCostumes; ++costume) {
        TryOn(player, costume);
        player.Reach(fmt::format("costume {}", costume));
    }

    // All the way round, and sometimes on to a shape with a tool.
    int costume = WornCostume();
    for (int changes = player.Hand().Range(5, 10); changes > 0; --changes) {
        const int shape = DataStonelay::GetCar()->carID;
        ChangeVehicle(player);
        // carID runs from -1 to 3 and wraps: -1 gives 1 % 5 - 1 = 0, and 3 gives 5 % 5 - 1 = -1.
        // Five changes thus come back to the first shape.
        player.Expect(DataStonelay::GetCar()->carID == (shape + 2) % 5 - 1, "the changer brings the next shape");
        player.Expect(WornCostume() == costume, "the next shape wears the same costume");
        player.Wait(2.0f);
        player.Reach(fmt::format("shape {}", DataStonelay::GetCar()->carID));
        // After the last change nothing new is tried on, so the costume checked on the road is one
        // that was carried over to another shape.
        if (changes > 1) costume = TryOnAnother(player);
    }
    Finish(player);
    ExpectReturnTo(player, returnX);
    player.Expect(WornCostume() == costume, "the road shows the costume");
    player.Reach("on the road in costume");

    returnX = EnterMinigame(player, SceneId::Paintshop);
    WaitForShop(player);
    // The result is dropped on purpose: costume still holds the one from the finished visit, which
    // must be back after leaving without the end button.
    TryOnAnother(player);
    LeaveMinigame(player, returnX);
    player.Expect(WornCostume() == costume, "going back keeps the old costume");
    player.Reach("back in the old costume");
}

const MinigamePlayer kRound(SceneId::Paintshop, &PaintTruck);
const Scenario kPaintshop("paintshop", "tries on costumes and shapes, keeps one, and turns one down", &PlayPaintshop);

}  // namespace
}  // namespace play
