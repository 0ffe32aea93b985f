/*
 * Sums the heights of a column's active panels and gives the total to its own rect, leaving the
 * width alone. This happens on enabling or on request, so after a panel is switched UpdateHeight
 * must be called again.
 */
#include "ui/popup/UISetHeightDependingOnActivePanels.h"

#include "engine/core/Core.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"

using namespace engine;

ENGINE_TYPE(UISetHeightDependingOnActivePanels);

void UISetHeightDependingOnActivePanels::Describe(Schema<UISetHeightDependingOnActivePanels>& schema) {
    schema.Field("verticalGroup", &UISetHeightDependingOnActivePanels::verticalGroup)
        .Field("heightOffset", &UISetHeightDependingOnActivePanels::heightOffset)
        .Action("UpdateHeight", &UISetHeightDependingOnActivePanels::UpdateHeight);
}

void UISetHeightDependingOnActivePanels::UpdateHeight() {
    if (!verticalGroup) return;
    float height = heightOffset;
    for (const Transform* child : verticalGroup->GetTransform().Children()) {
        const auto* panel = child->Get<UiRect>();
        // Spacing is added once per counted panel: with offset 10 and spacing 5, panels of 100 and
        // 50 give 10 + 105 + 55 = 170.
        if (panel && child->GetObject().IsActiveSelf()) height += verticalGroup->spacing + panel->Height();
    }
    UiRect& rect = GetObject().GetOrAdd<UiRect>();
    rect.SetSize({rect.Width(), height});
}
