/*
 * Shows and hides the popup canvas and the waiting mascot, which share one parent canvas group and
 * its fade. A popup goes through Prepare, then gets its content, then OpenPanel fades and zooms it
 * in and starts the routine that later allows closing. The mascot has its own flag and fade, and
 * its flag drops when the fade-out has finished. Since either can start while the other is still
 * fading, tweens are killed by id and m_panelOpened is checked again when a fade ends.
 */
#include "ui/popup/PopupPanelTools.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/UIManager.h"
#include "ui/UiSounds.h"
#include "ui/UiTools.h"
#include "ui/popup/PopupPanel.h"
#include "ui/popup/UISetHeightDependingOnActivePanels.h"

using namespace engine;

namespace {

// The three ids must differ, so that killing one group of tweens leaves the others running.
constexpr int kCanvasGroupTweensId = 932479834;
constexpr int kWickleTweensId = 932479835;
constexpr int kZoomTweensId = 7025413;
constexpr float kOpeningDelay = 0.01f;
constexpr float kWickleDelay = 0.05f;

TweenHandle Softly(const TweenHandle& tween, float delay) {
    return tween.SetDelay(delay).SetEase(Ease::InOutSine);
}

}  // namespace

// Expects the content to be filled in already, because Prepare hides the sub-panels and the height
// is measured at the end.
void PopupPanelTools::OpenPanel(bool showTopStars, bool enableClose, bool playPositiveSound) {
    m_panelOpened = m_openingPanel = true;
    m_panel.GetTransform().SetAsLastSibling();
    SetActive(m_panel.background, true);
    SetActive(m_panel.parentCanvasGroup, true);
    SetActive(m_panel.positionCanvas, true);
    PlayUiSound(playPositiveSound ? &SoundManagerSettings::PlayOpenPositivePopupSound
                                  : &SoundManagerSettings::PlayOpenNegativePopupSound);
    m_panel.ShowTitleStars(showTopStars);
    SetCloseButtonsInteractable(false);

    // The canvas stays off until the fade really starts at alpha 0, so the popup does not flash up
    // at full strength during the delay. The old fade is killed first: one left by
    // CloseWaitingWickle would deactivate the parent group under the new popup.
    ShowCanvas(false);
    Tweens::KillId(kCanvasGroupTweensId);
    const TweenHandle fade = Tweens::Fade(m_panel.parentCanvasGroup, 1.0f, alphaTweenTime).From(0.0f);
    Softly(fade, kOpeningDelay).SetId(kCanvasGroupTweensId).OnStart({this, [this] { ShowCanvas(true); }});
    // Without a tween OnStart would never run and the canvas would stay off.
    if (!fade) ShowCanvas(true);

    Tweens::KillId(kZoomTweensId);
    for (Transform* part : m_panel.zoomingPanels) {
        // With the default alphaTweenTime of 0.2 the zoom takes 0.5 seconds. OutBack overshoots
        // full size a little before it settles.
        Tweens::Scale(part, 1.0f, alphaTweenTime * 2.5f)
            .From(0.0f)
            .SetDelay(kOpeningDelay)
            .SetEase(Ease::OutBack, 1.15f)
            .SetId(kZoomTweensId);
    }

    // A routine left from the previous popup would unlock this one too early, or unlock one that
    // must stay open. Without `enableClose` none is started, so m_openingPanel stays true.
    m_enablingClose.Stop();
    if (enableClose) m_enablingClose = m_panel.Start(EnableClosingAfter1Second());
    if (m_panel.backgroundSizer) m_panel.backgroundSizer->UpdateHeight();
}

void PopupPanelTools::ClosePopup() {
    m_panel.ClosePopup();
}

// Leaves the sub-panels active; the next Prepare hides them. Without `force` it does nothing when
// no popup is open.
void PopupPanelTools::CloseMainPanel(bool force) {
    if (!m_panelOpened && !force) return;
    m_panelOpened = m_inRateUsPanel = m_isNoInternetPanel = false;
    EnableClosePanel();
    SetActive(m_panel.parentCanvasGroup, false);
    PlaceBody(0.0f);
}

void PopupPanelTools::ClosePanelStatic(Action callbackAction) {
    if (PopupPanelTools* tools = PW::UIManager::PopupTools()) {
        tools->m_panelOpened = tools->m_isNoInternetPanel = false;
        CloseAllPopupModules();
        tools->EnableClosePanel();
        SetActive(tools->m_panel.parentCanvasGroup, false);
    }
    // Runs even when there are no popup tools, so a caller may rely on it to continue.
    callbackAction();
}

void PopupPanelTools::CloseAllPopupModules() {
    PopupPanelTools* tools = PW::UIManager::PopupTools();
    if (!tools) return;
    const auto& popup = tools->m_panel;
    for (const SceneObject* module :
         {popup.titleInfo.animationsParent, popup.imagePlusTextPanel.panel, popup.yesNoPanel.panel,
          popup.rateUsPanel.panel, popup.messageNotificationPanel.panel, popup.languageListPanel.panel,
          popup.timerPanel.panel, popup.disableTimerPanel.panel}) {
        SetActive(module, false);
    }
    // Undoes the offset that the language and timer popups give the body.
    tools->PlaceBody(0.0f);
}

// Resets the state but leaves the parent group visible, since its callers show something else on
// it straight away. The routine and the no-internet flag are dealt with even when no popup is
// open.
void PopupPanelTools::CloseLastPanelIfOpened() {
    m_enablingClose.Stop();
    m_isNoInternetPanel = false;
    if (!std::exchange(m_panelOpened, false)) return;
    EnableClosePanel();
    PlaceBody(0.0f);
}

// Not symmetrical: false also hides the cancel buttons, while true leaves them hidden.
// EnableClosingAfter1Second is what shows them again.
void PopupPanelTools::SetCloseButtonsInteractable(bool interactable) {
    UiTools::SetInteractable(m_panel.cancelButtons, interactable);
    UiTools::SetInteractable(m_panel.backgroundButton, interactable);
    if (interactable) return;
    for (const Button* button : m_panel.cancelButtons) SetActive(button, false);
}

void PopupPanelTools::Prepare() {
    CloseLastPanelIfOpened();
    CloseWaitingWickleIfOpenedNoCallback();
    CloseAllPopupModules();
}

void PopupPanelTools::Prepare(const std::string& titleKey) {
    Prepare();
    m_panel.SetTitleInfo(titleKey);
}

void PopupPanelTools::PlaceBody(float y) {
    if (m_panel.positionCanvas) m_panel.positionCanvas->SetAnchoredPosition({0.0f, y});
}

void PopupPanelTools::ShowCanvas(bool isShown) {
    if (auto* canvas = m_panel.Get<Canvas>()) canvas->SetEnabled(isShown);
}

// The buttons appear at once but do not react yet. The back key is let through after 0.5 seconds
// and taps after 1 second in all.
Routine PopupPanelTools::EnableClosingAfter1Second() {
    for (const Button* button : m_panel.cancelButtons) SetActive(button, true);
    for (const Button* button : m_panel.backgroundButton) SetActive(button, true);
    co_await Seconds(0.5f);
    m_openingPanel = false;
    co_await Seconds(0.5f);
    EnableClosePanel();
}

void PopupPanelTools::OpenWaitingWickle(bool useBackground) {
    if (m_waitingWickleOnScreen || !m_panel.waitingWickle) return;
    m_waitingWickleOnScreen = true;
    CloseLastPanelIfOpened();
    CloseAllPopupModules();
    Tweens::KillId(kWickleTweensId);
    Tweens::KillId(kCanvasGroupTweensId);
    SetCloseButtonsInteractable(false);
    if (useBackground) SetActive(m_panel.background, true);
    // Hides the popup's body so that the mascot stands alone; OpenPanel turns it on again.
    SetActive(m_panel.positionCanvas, false);
    SetActive(m_panel.parentCanvasGroup, true);
    SetActive(m_panel.waitingWickle, true);
    m_panel.ShowTitleStars(false);

    ShowCanvas(false);
    const float seconds = m_panel.tweenTime;
    Softly(Tweens::Fade(WickleGroup(), 1.0f, seconds).From(0.0f), kWickleDelay)
        .SetId(kWickleTweensId)
        .OnStart({this, [this] { ShowCanvas(true); }});
    Softly(Tweens::Fade(m_panel.parentCanvasGroup, 1.0f, seconds), kWickleDelay).SetId(kCanvasGroupTweensId);
    const TweenHandle pulse = Tweens::Scale(m_panel.waitingWickle->GetTransform(), {1.25f, 1.25f, 1.0f}, seconds);
    // Swings between scale 1 and 1.25. It shares its id with the mascot's fade-in, so one KillId
    // in HideWickle ends both.
    Softly(pulse.From(1.0f), kWickleDelay).SetPingPong().SetId(kWickleTweensId);
}

void PopupPanelTools::CloseWaitingWickle(Action callbackAction) {
    if (!m_waitingWickleOnScreen) return;
    // Tests m_panelOpened when the fade ends, not now, because a popup opened in the meantime
    // needs the background.
    const auto dropBackground = [this] {
        if (!m_panelOpened) SetActive(m_panel.background, false);
    };
    FadeOutWickle(Action(this, dropBackground).Then(std::move(callbackAction)));
    if (m_panelOpened) return;
    Tweens::KillId(kCanvasGroupTweensId);
    // With a tweenTime of 0.8 this fade lasts 0.8 seconds and the mascot's own 1.6. If a popup
    // opens first, OpenPanel kills this one by its id and the group stays active.
    Softly(Tweens::Fade(m_panel.parentCanvasGroup, 0.0f, m_panel.tweenTime), kWickleDelay)
        .SetId(kCanvasGroupTweensId)
        .OnComplete({this, [this] { SetActive(m_panel.parentCanvasGroup, false); }});
}

// Fades the mascot alone and leaves the parent group and background to the popup that Prepare is
// making way for.
void PopupPanelTools::CloseWaitingWickleIfOpenedNoCallback() {
    if (m_waitingWickleOnScreen) FadeOutWickle({});
}

CanvasGroup* PopupPanelTools::WickleGroup() const {
    return m_panel.waitingWickle ? &m_panel.waitingWickle->GetObject().GetOrAdd<CanvasGroup>() : nullptr;
}

// HideWickle runs before `then`, so the callback already finds WaitingWickleOnScreen false.
void PopupPanelTools::FadeOutWickle(Action then) {
    EnableClosePanel();
    Softly(Tweens::Fade(WickleGroup(), 0.0f, m_panel.tweenTime * 2.0f), kWickleDelay)
        .OnComplete(Action(this, &PopupPanelTools::HideWickle).Then(std::move(then)));
}

void PopupPanelTools::HideWickle() {
    Tweens::KillId(kWickleTweensId);
    SetActive(m_panel.waitingWickle, false);
    m_waitingWickleOnScreen = false;
}
