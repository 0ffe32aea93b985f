#pragma once

#include "play/Player.h"

namespace SL {
class ItemUIModel;
class PhysicItem;
}  // namespace SL

/// Reading and using the build kit's shelf.
namespace play {

/// The shelf's cell of that item, while a finger lands on it; null while it is scrolled out of reach.
const SL::ItemUIModel* KitCellInView(Player& player, const std::string& label);
/// The label of the shelf's last item, or nothing when it lists none.
std::string LastKitItem();
/// Holds the shelf's right arrow until that item's cell has come into reach, for that long at most, and lets go. Gives
/// whether it came.
bool ScrollKitShelfTo(Player& player, const std::string& label, float seconds);
/// Taps a category of the shelf.
void ChooseKitCategory(Player& player, const std::string& category);
/// Drags an item out of the shelf to that point of the screen, and gives it once it has landed.
engine::Ref<SL::PhysicItem> TakeKitItem(Player& player, const std::string& label, Vec2 to);
/// All that an item draws, in the world.
engine::Area KitItemBounds(const SL::PhysicItem& item);

}  // namespace play
