#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Button;
class CanvasGroup;
class GridLayout;
class RawImage;
class UiRect;
}  // namespace engine

class BasicGridLayout;
class UIScrollLooper;

namespace PW {

/// The button and the panel that show the maker's other apps. On a tablet the list starts with two cells of its own,
/// a heading and a gap, and the first app is featured with a text.
class OtherGameContainerBasic : public engine::Component {
public:
    /// The panel; the first child by default.
    engine::Ref<engine::Transform> elementsParent;
    engine::Ref<UIScrollLooper> uiScrollLooper;
    /// Hidden when there is neither a task board nor any of `Games`.
    engine::Ref<engine::Button> openOtherGamesButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::RawImage> otherGamesIcon;
    engine::Ref<engine::SceneObject> newGroup;
    engine::Ref<engine::SceneObject> FirstElementBackground;
    /// Tiles for when the board gives none.
    std::vector<engine::Ref<engine::SceneObject>> Games;
    // Both go when the first tile comes.
    engine::Ref<engine::SceneObject> wickle;
    engine::Ref<engine::SceneObject> onLoadedDestroyObject;

    static void Describe(engine::Schema<OtherGameContainerBasic>& schema);

    BasicGridLayout* GridLayout() const { return m_gridLayout; }

    void OpenOtherGames();
    void CloseMenu();

    /// Whether the next tile is the featured one.
    bool WantsFeaturedText() const { return m_isCurrentScreenLarge && m_tileCount == 0; }
    void AddTile(engine::SceneObject& tile, engine::SceneObject* featuredText);

    /// After a moment, takes over the manager's tiles, or else shows `Games`.
    engine::Routine DisplayGames();
    void OnOtherGameInstancied(engine::SceneObject& tile);
    void ConfigureLayout();
    void OrderGridLayout();
    void CorrectScroll(int numberOfElement);
    static void CorrectPosition(engine::Transform& tile, int index);

private:
    void OnStart() override;
    void OnDestroy() override;

    void SetUpLayout();
    void CenterFeaturedArea();
    void RestoreFeaturedArea();
    void AskForTiles();
    void RemovePlaceholders();
    void PutInList(engine::SceneObject& tile, int index) const;
    /// True when it had to be moved.
    bool PlaceTile(engine::SceneObject& tile, int index) const;
    int CellCount() const;
    void RefreshList() const;

    engine::Ref<engine::GridLayout> m_gridLayoutGroup;
    engine::Ref<BasicGridLayout> m_gridLayout;
    engine::Ref<engine::UiRect> m_layoutRect;
    engine::Ref<engine::CanvasGroup> m_blockingGroup;
    std::vector<engine::Ref<engine::SceneObject>> m_otherGameList;
    std::optional<engine::Vec2> m_oldSize;
    engine::Vec3 m_firstElemBackgroundFirstPosition{0.0f};
    float m_firstLayoutLeftPadding = 0.0f;
    bool m_isFeaturedAreaCentered = false;
    bool m_isCurrentScreenLarge = false;
    int m_tileCount = 0;
};

}  // namespace PW

namespace SL {

/// Marks the ornament behind the featured app.
class FeaturedAppCircle : public engine::Component {};

}  // namespace SL
