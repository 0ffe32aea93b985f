#pragma once

#include "engine/core/Component.h"
#include "menus/buildkit/BuildGameConfiguration.h"

class BasicGridLayout;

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

    static void Describe(engine::Schema<ItemsController>& schema);

    /// For the category bar's click event.
    void DisplayCategoryItem();

private:
    void OnStart() override;
    void FillCells(std::span<const BuildGameConfiguration::Item> items);
    void RewindList();
};

}  // namespace SL
