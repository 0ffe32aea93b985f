#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "menus/parents/ForParentsMultimenu.h"

namespace engine {
class StackLayout;
}

/// A small menu into the parents' area, whose entries fly out from under its close button.
class ForParentsMenuCanvasController : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    /// Its anchor must be where the entries have theirs: at the top left of the layout.
    engine::Ref<engine::Button> closeMenuButton;
    /// Holds the entries, and gives them their places once.
    engine::Ref<engine::StackLayout> verticalGroup;
    float speed = 1000.0f;  ///< Canvas units per second.
    float textTweenDelay = 0.8f;

    static void Describe(engine::Schema<ForParentsMenuCanvasController>& schema);

    void Open();
    void Close();

    void OpenNewsMenu();
    void OpenAboutMenu();
    void OpenSettingsMenu();
    void OpenRateUsPopup();
    engine::Routine CloseAfterTimeAsync(float time);

private:
    using SubmenuType = ForParentsMultimenu::SubmenuType;

    struct Entry {
        engine::Ref<engine::UiRect> rect;
        engine::Ref<engine::Label> label;  ///< Optional.
        engine::Vec2 place;
    };

    void OnWake() override { SetTouchable(false); }
    void OnStart() override;

    engine::Routine SetUpCR();
    /// Also makes it invisible, for a fade in.
    void SetTouchable(bool isTouchable);
    void OpenArea(SubmenuType tab);
    void OpenAreaBehindGate(SubmenuType tab);

    std::vector<Entry> m_entries;
};
