#pragma once

#include "engine/math/Color.h"
#include "menus/parents/ForParentsBase.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// The parents' area. Its news tab is open to anyone; the other two ask the gate, once for each visit.
class ForParentsMultimenu : public ForParentsBase {
public:
    enum class SubmenuType { news, about, settings };

    struct Submenu {
        engine::Ref<engine::UiRect> menu;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Label> titleText;
        engine::Ref<engine::Image> titleSelectedImage;

        static void Describe(engine::Schema<Submenu>& schema);
        void SetSelectedColor(engine::Color color) { m_selectedColor = color; }
        void SetButtonAction(engine::Callback<> action) const;
        void Open() const { Show(true, m_selectedColor); }
        void Close() const { Show(false, engine::kWhite); }

    private:
        void Show(bool isOpen, engine::Color titleColor) const;

        engine::Color m_selectedColor = engine::kWhite;
    };

    Submenu newsMenu;
    Submenu aboutMenu;
    Submenu settingsMenu;
    engine::Color selectedMenuColor = engine::kWhite;
    bool openRateUsWhenAboutMenuOpened = false;
    int numOfTimesToOpenToShowRateUsPopup = 2;

    static void Describe(engine::Schema<ForParentsMultimenu>& schema);

    /// Opens the game's area, if it has one. Opened on a gated tab, it counts the gate as passed: a caller who gives
    /// no `useCalculator` must have asked it.
    static void Open(SubmenuType menuToOpen, bool useCalculator, CanvasTween tween);

    void OpenNewsMenu();
    void OpenAboutMenu();
    void OpenSettingsMenu();
    void UpdateNewsTitleLocalization();

private:
    void OnStart() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override { m_checkedCalculator = false; }

    void BehindGate(engine::Callback<> action);
    void Select(Submenu& tab);
    void CountAboutOpening() const;

    SubmenuType m_menuToOpen = SubmenuType::about;
    bool m_checkedCalculator = false;
};
