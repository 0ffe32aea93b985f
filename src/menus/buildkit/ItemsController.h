#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "menus/buildkit/BuildGameConfiguration.h"

class BasicGridLayout;
class PlaceCollidersOnScreenLimit;

namespace SL {

class ItemUIModel;
class UIScrollLooperSL;

/// The panel that lists the items of the selected category. Its object lies on the panel's top edge, on a canvas that
/// is drawn by the main camera.
class ItemsController : public engine::Component {
public:
    engine::Ref<ItemUIModel> cellTemplate;
    engine::Ref<UIScrollLooperSL> scroll;
    engine::Ref<BasicGridLayout> content;
    std::vector<engine::Ref<ItemUIModel>> itemModels;
    engine::AssetRef<BuildGameConfiguration> localConfiguration;
    engine::AssetRef<ItemsUIPanel> panel;
    /// The walls at the screen's edges, which the items stay within.
    engine::Ref<PlaceCollidersOnScreenLimit> walls;

    static void Describe(engine::Schema<ItemsController>& schema);

    /// For the category bar's click event.
    void DisplayCategoryItem();
    /// Brings each item that does not lie whole within the view into it, upright and at rest, above the shelf and
    /// clear of the others. Those that a finger holds follow it anyway.
    void BringItemsWithin(const engine::Area& view);

private:
    void OnWake() override;
    void OnStart() override;
    void FillCells(std::span<const BuildGameConfiguration::Item> items);
    void RewindList();
};

}  // namespace SL
