#include "menus/buildkit/ItemsController.h"

#include "engine/core/Core.h"
#include "framework/functions/ScreenInfo.h"
#include "menus/buildkit/Cells.h"
#include "menus/buildkit/ItemUIModel.h"
#include "ui/scroll/BasicGridLayout.h"
#include "ui/scroll/UIScrollLooperSL.h"

using namespace engine;

ENGINE_TYPE(SL::ItemsController);

namespace SL {

void ItemsController::Describe(Schema<ItemsController>& schema) {
    schema.Field("cellTemplate", &ItemsController::cellTemplate)
        .Field("scroll", &ItemsController::scroll)
        .Field("content", &ItemsController::content)
        .Field("itemModels", &ItemsController::itemModels)
        .Field("localConfiguration", &ItemsController::localConfiguration)
        .Field("panel", &ItemsController::panel)
        .Action("DisplayCategoryItem", &ItemsController::DisplayCategoryItem);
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
