#pragma once

#include <span>

#include "engine/content/Asset.h"
#include "engine/math/Color.h"

namespace engine {
class Picture;
class SceneObject;
class Transform;
}  // namespace engine

/// What there is to build with.
class BuildGameConfiguration : public engine::Asset {
public:
    struct Item {
        std::string label;
        engine::AssetRef<engine::Picture> icon;
        engine::Ref<engine::SceneObject> configTemplate;  ///< What it is in the world.
        std::string remoteIconUrl;

        static void Describe(engine::Schema<Item>& schema);
    };

    struct Category {
        std::string label;
        engine::AssetRef<engine::Picture> icon;
        engine::Color cellBackground;
        std::string remoteIconUrl;
        std::vector<Item> items;
        /// Set by the category bar, and cleared by the items panel once it shows the category.
        bool isSelected = false;

        static void Describe(engine::Schema<Category>& schema);
    };

    struct CategoryContainer {
        std::span<const Category> categories;
    };

    std::vector<Category> categories;

    static void Describe(engine::Schema<BuildGameConfiguration>& schema);
    CategoryContainer GetSerializableFormat() const { return {categories}; }
};

/// Tells the items in the world where the items panel is.
class ItemsUIPanel : public engine::Asset {
public:
    engine::Ref<engine::Transform> UIReference;

    /// The world y of the panel's top edge; below everything while there is no panel.
    float GetYLimit() const;
};
