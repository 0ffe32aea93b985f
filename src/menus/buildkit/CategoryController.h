#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/modular/GameEvent.h"
#include "menus/buildkit/BuildGameConfiguration.h"

namespace engine {
class Button;
class GridLayout;
class Image;
class UiRect;
}  // namespace engine

namespace SL {

/// One cell of the category bar.
class CategoryModel : public engine::Component {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;

    std::string label;
    engine::AssetRef<engine::Picture> icon;
    engine::Color cellBackground;
    std::string remoteIconUrl;

    static void Describe(engine::Schema<CategoryModel>& schema);
    void Show(const BuildGameConfiguration::Category& category);
};

/// The build kit's bar of categories, of which one is selected and larger than the others.
class CategoryController : public engine::Component {
public:
    struct LayoutGroupUtility {
        engine::Vec2 cellSize{0.0f};
        engine::Vec2 cellSizeIncreased{0.0f};
        engine::Vec2 spacing{0.0f};
        int topPadding = 0;

        static void Describe(engine::Schema<LayoutGroupUtility>& schema);
    };

    engine::Ref<CategoryModel> cellTemplate;
    engine::Ref<engine::GridLayout> content;
    /// The cells that the scene has put under `content`, in order. More are made as needed.
    std::vector<engine::Ref<CategoryModel>> categoryModels;
    engine::AssetRef<PW::Modular::GameEvent> clickEvent;
    std::string remoteUrl;  ///< Not supported: the bar stays empty when it is set.
    engine::AssetRef<BuildGameConfiguration> configuration;
    LayoutGroupUtility bigratioLayout;
    float increaseSizeDuration = 0.0f;

    static void Describe(engine::Schema<CategoryController>& schema);

private:
    static constexpr int kNone = -1;

    void OnStart() override;
    void FillCell(int index);
    void Select(int index);
    engine::UiRect* CellRect(int index) const;

    int m_categorySelectedIndex = kNone;
};

}  // namespace SL
