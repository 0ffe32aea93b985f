/*
 * Fills the category bar from the configuration and keeps one category selected. OnStart makes or
 * reuses a cell per category, applies the layout and selects the first; after that, each cell's
 * button calls Select with its own index. Selection is recorded in the shared configuration, where
 * other code can read it, and shown by the size of the cell.
 */
#include "menus/buildkit/CategoryController.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "menus/buildkit/Cells.h"

using namespace engine;

ENGINE_TYPE(SL::CategoryModel);
ENGINE_TYPE(SL::CategoryController);

namespace SL {

void CategoryModel::Describe(Schema<CategoryModel>& schema) {
    schema.Field("background", &CategoryModel::background)
        .Field("button", &CategoryModel::button)
        .Field("iconImage", &CategoryModel::iconImage);
}

// Keeps a copy of the category's values in the cell, and names the scene object after the label.
// The background and the icon image are both optional.
void CategoryModel::Show(const BuildGameConfiguration::Category& category) {
    label = category.label;
    icon = category.icon;
    cellBackground = category.cellBackground;
    remoteIconUrl = category.remoteIconUrl;
    GetObject().SetName(label);
    if (background) background->SetColor(cellBackground);
    if (iconImage) iconImage->SetGraphic(icon);
}

void CategoryController::LayoutGroupUtility::Describe(Schema<LayoutGroupUtility>& schema) {
    schema.Field("cellSize", &LayoutGroupUtility::cellSize)
        .Field("cellSizeIncreased", &LayoutGroupUtility::cellSizeIncreased)
        .Field("spacing", &LayoutGroupUtility::spacing)
        .Field("topPadding", &LayoutGroupUtility::topPadding);
}

void CategoryController::Describe(Schema<CategoryController>& schema) {
    schema.Field("cellTemplate", &CategoryController::cellTemplate)
        .Field("content", &CategoryController::content)
        .Field("categoryModels", &CategoryController::categoryModels)
        .Field("clickEvent", &CategoryController::clickEvent)
        .Field("remoteUrl", &CategoryController::remoteUrl)
        .Field("configuration", &CategoryController::configuration)
        .Field("bigratioLayout", &CategoryController::bigratioLayout)
        .Field("increaseSizeDuration", &CategoryController::increaseSizeDuration);
}

void CategoryController::OnStart() {
    // Any of these leaves nothing to fill, so the cells already placed in the scene are hidden and
    // no category gets selected.
    if (!remoteUrl.empty() || !configuration || configuration->categories.empty() || !content) {
        for (const CategoryModel* cell : categoryModels) SetActive(cell, false);
        return Log::Error("{} has no categories to show", Name());
    }
    for (int i = 0; i < std::ssize(configuration->categories); ++i) FillCell(i);

    content->padding.top = static_cast<float>(bigratioLayout.topPadding);
    content->cellSize = bigratioLayout.cellSize;
    content->spacing = bigratioLayout.spacing;
    content->Arrange();
    // Comes last, since it needs the cells to exist and enlarges the first one over the layout's
    // common size.
    Select(0);
}

void CategoryController::FillCell(int index) {
    CategoryModel* cell = GetOrMakeCell(categoryModels, index, cellTemplate, *content);
    // Without a template a missing cell stays null. Its slot remains, so later cells still match
    // their category's index.
    if (!cell) return;
    cell->Show(configuration->categories[index]);
    // The index is captured by value, so each button keeps its own.
    if (cell->button) cell->button->onClick.Add(this, [this, index] { Select(index); });
}

void CategoryController::Select(int index) {
    const int previous = std::exchange(m_categorySelectedIndex, index);
    // Choosing the selected category again does nothing and raises no event. The first call, from
    // OnStart, finds kNone here and so goes on with no category to deselect.
    if (previous == index) return;
    if (previous != kNone) configuration->categories[previous].isSelected = false;
    if (UiRect* shrunk = CellRect(previous)) {
        // The cell may still be growing; unless that tween is stopped first, it would overwrite
        // the size set here.
        Tweens::KillOf(shrunk);
        shrunk->SetSize(bigratioLayout.cellSize);
    }

    // Set before the event is raised, so that listeners already find the new category marked.
    configuration->categories[index].isSelected = true;
    if (clickEvent) clickEvent->Raise();
    if (UiRect* grown = CellRect(index)) Tweens::Resize(grown, bigratioLayout.cellSizeIncreased, increaseSizeDuration);
}

// Null for kNone, for an index past the list and for an empty slot, which lets Select change the
// category even where there is no cell to resize. The range is tested before the list is read, so
// -1 never indexes it.
UiRect* CategoryController::CellRect(int index) const {
    const bool hasCell = index >= 0 && index < std::ssize(categoryModels) && categoryModels[index];
    return hasCell ? categoryModels[index]->Get<UiRect>() : nullptr;
}

}  // namespace SL
