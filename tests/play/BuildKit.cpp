/*
 * Lets a play test use the shelf of the build kit as a player would, by pointing, pressing and
 * dragging. Cells are looked up by label and count as reachable when a touch at their place would
 * really hit them. An item must therefore be scrolled into reach before it is taken, and waits
 * after the gestures let the list and the dropped item come to rest.
 */
#include "play/BuildKit.h"

#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "menus/buildkit/ItemUIModel.h"
#include "menus/buildkit/ItemsController.h"
#include "menus/buildkit/PhysicItem.h"

using namespace engine;

namespace play {
namespace {

/// How long an item taken out of the shelf takes to fall and come to rest.
constexpr float kLandingSeconds = 1.0f;
/// How long the list glides on after an arrow is let go.
constexpr float kGlideSeconds = 0.3f;

}  // namespace

const SL::ItemUIModel* KitCellInView(Player& player, const std::string& label) {
    for (const SL::ItemUIModel* cell : FindAll<SL::ItemUIModel>()) {
        if (cell->label != label) continue;
        const SceneObject* hit = EventSystem::HitAt(player.PointOf(cell));
        // A touch may land on a part inside the cell, so the owner is looked up among the parents.
        // A covered cell fails this test, and the search goes on to others with the same label.
        if (hit && hit->GetInParents<SL::ItemUIModel>() == cell) return cell;
    }
    return nullptr;
}

std::string LastKitItem() {
    const SL::ItemsController* shelf = FindFirst<SL::ItemsController>();
    if (!shelf) return {};
    const auto& cells = shelf->itemModels;
    // Searches from the end and passes over empty entries and cells that are not running, which
    // list no item at present.
    const auto last =
        std::find_if(cells.rbegin(), cells.rend(), [](const auto& cell) { return cell && cell->IsRunning(); });
    return last == cells.rend() ? std::string() : (*last)->label;
}

bool ScrollKitShelfTo(Player& player, const std::string& label, float seconds) {
    if (KitCellInView(player, label)) return true;
    player.Press(player.PointOf(player.Find("RightArrow")));
    const bool came = player.WaitUpTo(seconds, [&] { return KitCellInView(player, label) != nullptr; });
    // Holds on a little longer so that the cell comes further in than its first reachable point.
    // The result was settled before this and is not checked again after the glide.
    player.Wait(0.2f);
    player.Release();
    player.Wait(kGlideSeconds);
    return came;
}

void ChooseKitCategory(Player& player, const std::string& category) {
    player.Tap(player.Find("Categories/" + category));
    player.Wait(0.4f);
}

Ref<SL::PhysicItem> TakeKitItem(Player& player, const std::string& label, Vec2 to) {
    const SL::ItemUIModel* cell = KitCellInView(player, label);
    player.Expect(cell != nullptr, label + " on the shelf within reach");
    // Counted before the drag, so that a drag which yields nothing, or more than one item, is
    // noticed.
    const std::size_t before = FindAll<SL::PhysicItem>().size();
    player.Drag(player.Clumsy(player.PointOf(cell)), to, player.Paced(0.6f));
    const std::vector<SL::PhysicItem*> items = FindAll<SL::PhysicItem>();
    player.Expect(items.size() == before + 1, "one more item");
    // Relies on the newest item being listed last.
    const Ref<SL::PhysicItem> item = items.back();
    player.Wait(kLandingSeconds);
    return item;
}

Area KitItemBounds(const SL::PhysicItem& item) {
    // Starts as a point at the item's own position. An empty area at the origin would stretch the
    // box to there: a picture from (4, 1) to (6, 3) would give (0, 0) to (6, 3). An item that
    // draws nothing yields just that point.
    Area bounds{item.GetTransform().Position2D(), item.GetTransform().Position2D()};
    for (const Renderer* renderer : item.GetAllInChildren<Renderer>())
        bounds.Include(Flattened(renderer->WorldBounds()));
    return bounds;
}

}  // namespace play
