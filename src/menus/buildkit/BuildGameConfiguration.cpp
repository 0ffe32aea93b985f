/*
 * Describes the categories and their items as nested data, and turns the panel's transform into a
 * height limit for the items in the world.
 */
#include "menus/buildkit/BuildGameConfiguration.h"

#include "engine/core/Core.h"
#include "engine/render/Picture.h"

using namespace engine;

ENGINE_TYPE(BuildGameConfiguration);
ENGINE_TYPE(ItemsUIPanel);

void BuildGameConfiguration::Item::Describe(Schema<Item>& schema) {
    schema.Field("label", &Item::label)
        .Field("icon", &Item::icon)
        .Field("configTemplate", &Item::configTemplate)
        .Field("remoteIconUrl", &Item::remoteIconUrl);
}

// `isSelected` is left out, being state that changes while the menu runs.
void BuildGameConfiguration::Category::Describe(Schema<Category>& schema) {
    schema.Field("label", &Category::label)
        .Field("icon", &Category::icon)
        .Field("cellBackground", &Category::cellBackground)
        .Field("remoteIconUrl", &Category::remoteIconUrl)
        .Field("items", &Category::items);
}

void BuildGameConfiguration::Describe(Schema<BuildGameConfiguration>& schema) {
    schema.Field("categories", &BuildGameConfiguration::categories);
}

float ItemsUIPanel::GetYLimit() const {
    // No finite height lies below minus infinity, so without a panel IsOnUIPanel is false and a
    // dropped item is kept.
    return UIReference ? UIReference->Position().y : -kInfinity;
}
