#include "menus/buildkit/ItemsController.h"

#include "engine/core/Core.h"
#include "framework/components/PlaceCollidersOnScreenLimit.h"
#include "framework/functions/ScreenInfo.h"
#include "menus/buildkit/Cells.h"
#include "menus/buildkit/ItemUIModel.h"
#include "menus/buildkit/PhysicItem.h"
#include "ui/scroll/BasicGridLayout.h"
#include "ui/scroll/UIScrollLooperSL.h"

using namespace engine;

ENGINE_TYPE(SL::ItemsController);

namespace SL {
namespace {

/// How far inside the view an item is brought back, in world units, and how far above another one it is let go.
constexpr float kInset = 0.3f;
constexpr float kClearance = 0.05f;
/// The most items that one is moved past or lifted over.
constexpr int kMostMoves = 16;

bool Overlap(const Area& a, const Area& b) {
    return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
}

/// What puts the bounds inside the room, along each axis in which they fit.
Vec2 ShiftInto(const Area& bounds, const Area& room) {
    Vec2 shift(0.0f);
    for (int axis : {0, 1}) {
        if (bounds.max[axis] > room.max[axis]) shift[axis] = room.max[axis] - bounds.max[axis];
        if (bounds.min[axis] + shift[axis] < room.min[axis]) shift[axis] = room.min[axis] - bounds.min[axis];
    }
    return shift;
}

void Shift(PhysicItem& item, Vec2 shift) {
    Transform& transform = item.GetTransform();
    transform.SetPosition2D(transform.Position2D() + shift);
}

const PhysicItem* FirstInTheWay(const PhysicItem& item, const std::vector<PhysicItem*>& others) {
    const Area bounds = item.Bounds();
    const auto isInTheWay = [&](const PhysicItem* other) { return other != &item && Overlap(bounds, other->Bounds()); };
    const auto found = std::ranges::find_if(others, isInTheWay);
    return found == others.end() ? nullptr : *found;
}

/// Slides it along the ground towards the middle of the room, past what is in the way, as long as it stays in the
/// room. Gives whether it found a free place.
bool SlideClear(PhysicItem& item, const std::vector<PhysicItem*>& others, const Area& room) {
    for (int move = 0; move < kMostMoves; ++move) {
        const PhysicItem* inTheWay = FirstInTheWay(item, others);
        if (!inTheWay) return true;
        const Area bounds = item.Bounds(), obstacle = inTheWay->Bounds();
        const bool goesLeft = bounds.Center().x > room.Center().x;
        const float slide =
            goesLeft ? obstacle.min.x - kClearance - bounds.max.x : obstacle.max.x + kClearance - bounds.min.x;
        if (bounds.min.x + slide < room.min.x || bounds.max.x + slide > room.max.x) return false;
        Shift(item, {slide, 0.0f});
    }
    return false;
}

/// Sets it down on top of what is in the way, while there is room above.
void LiftClear(PhysicItem& item, const std::vector<PhysicItem*>& others, const Area& room) {
    for (int move = 0; move < kMostMoves; ++move) {
        const PhysicItem* inTheWay = FirstInTheWay(item, others);
        if (!inTheWay) return;
        const Area bounds = item.Bounds();
        const float rise = inTheWay->Bounds().max.y + kClearance - bounds.min.y;
        if (bounds.max.y + rise > room.max.y) return;
        Shift(item, {0.0f, rise});
    }
}

/// Upright, on the ground that it lay on, in the room, and beside what is in the way there or else on top of it.
void BringBack(PhysicItem& item, const std::vector<PhysicItem*>& others, const Area& room) {
    const float ground = item.Bounds().min.y;
    item.StandStill();
    Shift(item, {0.0f, ground - item.Bounds().min.y});
    Shift(item, ShiftInto(item.Bounds(), room));
    const Vec2 inRoom = item.GetTransform().Position2D();
    if (SlideClear(item, others, room)) return;
    item.GetTransform().SetPosition2D(inRoom);
    LiftClear(item, others, room);
}

}  // namespace

void ItemsController::Describe(Schema<ItemsController>& schema) {
    schema.Field("cellTemplate", &ItemsController::cellTemplate)
        .Field("scroll", &ItemsController::scroll)
        .Field("content", &ItemsController::content)
        .Field("itemModels", &ItemsController::itemModels)
        .Field("localConfiguration", &ItemsController::localConfiguration)
        .Field("panel", &ItemsController::panel)
        .Field("walls", &ItemsController::walls)
        .Action("DisplayCategoryItem", &ItemsController::DisplayCategoryItem);
}

// The walls close in on a narrower view, and must find the items inside it.
void ItemsController::OnWake() {
    if (walls) walls->onPlaced.Add(this, &ItemsController::BringItemsWithin);
}

void ItemsController::BringItemsWithin(const Area& view) {
    const Area room{view.min + kInset, view.max - kInset};
    const std::vector<PhysicItem*> items = FindAll<PhysicItem>();
    std::vector<PhysicItem*> strays;
    std::ranges::copy_if(items, std::back_inserter(strays),
                         [&](const PhysicItem* item) { return !item->IsHeld() && !view.Contains(item->Bounds()); });
    // Those that lay farther out come to lie beside those that lay nearer.
    const auto outwards = [&](const PhysicItem* item) { return std::abs(item->Bounds().Center().x - view.Center().x); };
    std::ranges::sort(strays, std::less<>(), outwards);
    for (PhysicItem* item : strays) BringBack(*item, items, room);
}

void ItemsController::OnStart() {
    if (panel) panel->UIReference = &GetTransform();
    PW::Functions::ScreenInfo::FirstCalculate();
}

void ItemsController::DisplayCategoryItem() {
    if (!localConfiguration || !content) return;
    auto& categories = localConfiguration->categories;
    const auto selected = std::ranges::find_if(categories, &BuildGameConfiguration::Category::isSelected);
    if (selected == categories.end()) return;

    Log::Info("Debug", "Loading {}'s items", selected->label);
    FillCells(selected->items);
    RewindList();
    selected->isSelected = false;
}

void ItemsController::FillCells(std::span<const BuildGameConfiguration::Item> items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (ItemUIModel* cell = GetOrMakeCell(itemModels, i, cellTemplate, *content)) cell->Show(items[i]);
    }
    for (std::size_t i = 0; i < itemModels.size(); ++i) SetActive(itemModels[i], i < items.size());
}

void ItemsController::RewindList() {
    if (!scroll) return;
    if (scroll->ScrollerInit()) {
        scroll->UpdateNumberOfItem();
        scroll->UpdateScrollLooper();
    } else {
        scroll->InitScroller();
    }
    scroll->ResetStartPositionValues();
}

}  // namespace SL
