/*
 * Shows a small menu whose entries slide from the close button to their places while their labels
 * fade in, and leads from there to the tabs of the parents' area. Everything rests on SetUpCR,
 * which lets the layout place the entries once, records those places and then parks the entries
 * through Close. Open and Close afterwards move between the two positions. The about and settings
 * tabs pass the gate before OpenArea, while news goes there directly.
 */
#include "menus/parents/ForParentsMenuCanvasController.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "framework/constants/Colors.h"
#include "ui/UIManager.h"
#include "ui/gate/VerificationPanelTools.h"
#include "ui/popup/PopupPanelTools.h"

using namespace engine;
using PW::UIManager;
using Menu = ForParentsMenuCanvasController;

ENGINE_TYPE(ForParentsMenuCanvasController);

namespace {

constexpr int kLayoutFrames = 2;
constexpr float kFadeTime = 0.25f;
/// By then the parents' area covers the menu.
constexpr float kCloseDelay = 1.0f;

}  // namespace

void Menu::Describe(Schema<Menu>& schema) {
    schema.Field("canvasGroup", &Menu::canvasGroup)
        .Field("closeMenuButton", &Menu::closeMenuButton)
        .Field("verticalGroup", &Menu::verticalGroup)
        .Field("speed", &Menu::speed)
        .Field("textTweenDelay", &Menu::textTweenDelay)
        .Action("Open", &Menu::Open)
        .Action("Close", &Menu::Close)
        .Action("OpenNewsMenu", &Menu::OpenNewsMenu)
        .Action("OpenAboutMenu", &Menu::OpenAboutMenu)
        .Action("OpenSettingsMenu", &Menu::OpenSettingsMenu)
        .Action("OpenRateUsPopup", &Menu::OpenRateUsPopup);
}

void Menu::Open() {
    // Has to come before the fade, since it stops the tweens of the group and sets its alpha to 0.
    SetTouchable(true);
    GetObject().SetActive(true);
    Tweens::Fade(canvasGroup, 1.0f, kFadeTime);
    for (const Entry& entry : m_entries) {
        // Speed-based, so the time follows from the distance: at 1000 units per second, an entry
        // 500 units away arrives after 0.5 s.
        Tweens::AnchoredMove(entry.rect, entry.place, speed).SetSpeedBased().SetEase(Ease::Linear);
        if (entry.label) entry.label->SetColor(PW::Constants::Colors::Invisible);
        // With the default delay of 0.8 s, the labels are fully visible after 1.05 s.
        Tweens::Fade(entry.label, 1.0f, kFadeTime).SetDelay(textTweenDelay);
    }
}

// Stops running tweens before moving the entries, as a live tween would pull them away from the
// button again. Without a close button the entries stay where they are.
void Menu::Close() {
    GetObject().SetActive(false);
    SetTouchable(false);
    const UiRect* home = closeMenuButton ? closeMenuButton->Get<UiRect>() : nullptr;
    for (const Entry& entry : m_entries) {
        Tweens::KillOf(entry.rect);
        Tweens::KillOf(entry.label);
        if (entry.rect && home) entry.rect->SetAnchoredPosition(home->AnchoredPosition());
    }
}

void Menu::OpenNewsMenu() {
    OpenArea(SubmenuType::news);
}

void Menu::OpenAboutMenu() {
    OpenAreaBehindGate(SubmenuType::about);
}

void Menu::OpenSettingsMenu() {
    OpenAreaBehindGate(SubmenuType::settings);
}

void Menu::OpenRateUsPopup() {
    if (PopupPanelTools* popup = UIManager::PopupTools()) popup->OpenRateUsPanel(/*useCalculator=*/true);
}

void Menu::OnStart() {
    if (!verticalGroup) return Log::Error("{} has no entries", Name());
    Start(SetUpCR());
}

Routine Menu::SetUpCR() {
    // Recorded earlier, the positions could be those from before the layout has run.
    co_await Frames(kLayoutFrames);
    // An active layout could put the entries back in their places and undo the parking and the
    // tweens.
    verticalGroup->SetEnabled(false);
    for (const Transform* child : verticalGroup->GetTransform().Children()) {
        auto* rect = child->Get<UiRect>();
        if (rect) m_entries.push_back({rect, child->GetInChildren<Label>(Inactive::Include), rect->AnchoredPosition()});
    }
    Close();
}

Routine Menu::CloseAfterTimeAsync(float time) {
    co_await Seconds(time);
    Close();
}

// Leaves the group at alpha 0 in both cases, so a caller that shows the menu must start a fade
// afterwards.
void Menu::SetTouchable(bool isTouchable) {
    if (!canvasGroup) return;
    Tweens::KillOf(canvasGroup);
    canvasGroup->SetAlpha(0.0f);
    canvasGroup->blocksTouches = canvasGroup->interactable = isTouchable;
}

void Menu::OpenArea(SubmenuType tab) {
    ForParentsMultimenu::Open(tab, /*useCalculator=*/false, UIManager::CanvasTween::fromBottom);
    // The gate can answer after the menu was closed; then nothing is left to close.
    if (GetObject().IsActive()) Start(CloseAfterTimeAsync(kCloseDelay));
}

// The tab is captured by value, because the answer may come after this call has returned.
void Menu::OpenAreaBehindGate(SubmenuType tab) {
    VerificationPanelTools::Ask(PW::AppAnalyticsManager::VerifTestResult::open_forparents,
                                {this, [this, tab] { OpenArea(tab); }});
}
