/*
 * Each way of opening ends in Show and each way of closing in Shut, and both give up without a
 * UIManager. The manager may also refuse a panel, and then neither the state nor the listeners
 * change. Behind the gate, opening is only reported when the gate calls back, so m_panelOpened
 * stays false until then. Subclasses join in through OnAwake, OnPanelOpened and OnPanelClosed.
 */
#include "ui/CanvasTools.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "ui/UIManager.h"
#include "ui/UiSounds.h"
#include "ui/UiTools.h"
#include "ui/gate/VerificationPanelTools.h"

using namespace engine;

ENGINE_TYPE(CanvasTools);

using PW::UIManager;

// Close is overloaded, so its bare member pointer would be ambiguous; the lambda picks the form
// that tells the listeners.
void CanvasTools::Describe(Schema<CanvasTools>& schema) {
    schema.Field("parentCanvasTween", &CanvasTools::parentCanvasTween)
        .Field("closeButtons", &CanvasTools::closeButtons)
        .Field("scrollRect", &CanvasTools::scrollRect)
        .Action("OpenWithCalculatorCheck", &CanvasTools::OpenWithCalculatorCheck)
        .Action("OpenWithoutCalculatorCheck", &CanvasTools::OpenWithoutCalculatorCheck)
        .Action(
            "Close", +[](CanvasTools& canvas) { canvas.Close(); })
        .Action("CloseWithoutPlayingSound", &CanvasTools::CloseWithoutPlayingSound)
        .Action("CloseAfterTime", &CanvasTools::CloseAfterTime)
        .Action("SetDefaultSortingOrder", &CanvasTools::SetDefaultSortingOrder);
}

void CanvasTools::Open(bool useCalculator, VerifTestResult testResult, CanvasTween tween) {
    if (m_panelOpened) return;
    if (useCalculator) PW::AppAnalyticsManager::SetTestPassedResult(testResult);
    Show(useCalculator, tween);
    PlayUiSound(&SoundManagerSettings::PlayOpenMenuButtonSound);
}

// The screen type is unnamed and unused: it only selects this overload.
void CanvasTools::Open(bool useCalculator, PW::ScreenType, CanvasTween tween) {
    if (m_panelOpened) return;
    Show(useCalculator, tween);
    PW::SoundManager::PlaySound(fmt::format("UI_Clic_Positive_{}", Random::Range(1, 3)));
}

// Acts on the parents' area, not on this canvas, and does nothing when there is no such area.
void CanvasTools::OpenWithCalculatorCheck(VerifTestResult testPassedResult) {
    if (CanvasTools* area = UIManager::ForParentsTools()) area->Open(true, testPassedResult, CanvasTween::none);
}

void CanvasTools::OpenWithoutCalculatorCheck() {
    if (CanvasTools* area = UIManager::ForParentsTools())
        area->Open(false, VerifTestResult::unknown, CanvasTween::none);
}

void CanvasTools::Close(bool callOnPanelClosed) {
    Shut(callOnPanelClosed, true);
}

void CanvasTools::CloseAfterTime(float time) {
    CallOnPanelClosed();
    // Closes with false because the listeners were told above and would otherwise hear it twice.
    // The panel stays open until the time is up.
    After(time, [this] { Close(false); });
}

bool CanvasTools::UIManagerInstance() {
    if (!UIManager::Instance()) Log::Error("no ui manager instance");
    return UIManager::Instance() != nullptr;
}

void CanvasTools::SetDefaultSortingOrder() {
    UIManager::SetModalSortingOrder(this);
}

void CanvasTools::OnWake() {
    // Called for its side effect: the group exists before a subclass's OnAwake runs.
    Group();
    UiTools::Listen(closeButtons, {this, [this] { Close(); }});
    OnAwake();
}

void CanvasTools::OnUpdate() {
    const UIManager* manager = UIManager::Instance();
    // The back key is asked for last, so it is taken only when this canvas is open and no menu is
    // in the way.
    if (m_panelOpened && manager && !manager->IsAnyMenuOpened() && UIManager::TakeBackKey()) Close();
}

CanvasGroup* CanvasTools::Group() {
    if (!canvasGroup) canvasGroup = &GetObject().GetOrAdd<CanvasGroup>();
    return canvasGroup;
}

void CanvasTools::Show(bool useCalculator, CanvasTween tween) {
    if (!UIManagerInstance()) return;
    if (UiRect* content = scrollRect ? scrollRect->content.Get() : nullptr) {
        // Each flag becomes 0 or 1, which resets only the axes that scroll. A vertical list at
        // (40, 300) is multiplied by (1, 0) and returns to (40, 0).
        content->SetAnchoredPosition(content->AnchoredPosition() *
                                     Vec2(!scrollRect->horizontal, !scrollRect->vertical));
    }
    if (!useCalculator) {
        if (UIManager::Instance()->ShowPanel(Group(), {}, tween)) CallOnPanelOpened();
    } else if (auto* gate = UIManager::ParentsVerificationTools()) {
        // The callback reports the opening later, so nothing here may assume that the panel is
        // showing.
        gate->OpenCalculatorAndSetToOpenCanvas(Group(), {this, &CanvasTools::CallOnPanelOpened}, tween, false);
    }
}

void CanvasTools::Shut(bool callOnPanelClosed, bool playSound) {
    if (!UIManagerInstance() || !UIManager::Instance()->HidePanel(Group())) return;
    // Cleared before the callbacks, so a listener that opens the canvas again isn't turned away by
    // Open.
    m_panelOpened = false;
    if (playSound) PlayUiSound(&SoundManagerSettings::PlayCloseMenuButtonSound);
    if (callOnPanelClosed) CallOnPanelClosed();
}

void CanvasTools::CallOnPanelOpened() {
    // Listeners run before the flag is set and still see IsPanelOpened() as false, whereas the
    // subclass hook sees true.
    onPanelOpenedCallback.Invoke();
    m_panelOpened = true;
    OnPanelOpened();
}

void CanvasTools::CallOnPanelClosed() {
    // Here the subclass goes first, the reverse of opening.
    OnPanelClosed();
    onPanelClosedCallback.Invoke();
}
