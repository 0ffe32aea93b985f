/*
 * Fills the parts of one popup canvas and handles the ways to close it. SetTitleInfo puts the
 * title area back to its plain state and is the one setter that turns the canvas on, while the
 * others each fill and show a body panel. Buttons either run the caller's action or close the
 * popup, and the back key closes it one frame later. ClosePopup leaves the closing itself to
 * PopupPanelTools, then runs the stored close action, plays the sound and tells the listeners of
 * onClosed.
 */
#include "ui/popup/PopupPanel.h"

#include "engine/core/Core.h"
#include "engine/core/Engine.h"
#include "engine/locale/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "ui/UIManager.h"
#include "ui/UiSounds.h"
#include "ui/UiTools.h"
#include "ui/mascots/PopupBaseAnimation.h"
#include "ui/popup/TitleBurst.h"
#include "ui/popup/UISetHeightDependingOnActivePanels.h"

using namespace engine;

ENGINE_TYPE(PopupPanel);

using namespace UiTools;

// ClosePopup is offered through a lambda because it takes an argument, and
// LikePanelOnLaterButtonClick because it belongs to popupPanelTools.
void PopupPanel::Describe(Schema<PopupPanel>& schema) {
    schema.Field("parentCanvasGroup", &PopupPanel::parentCanvasGroup)
        .Field("positionCanvas", &PopupPanel::positionCanvas)
        .Field("backgroundButton", &PopupPanel::backgroundButton)
        .Field("cancelButtons", &PopupPanel::cancelButtons)
        .Field("backCoolStuff", &PopupPanel::backCoolStuff)
        .Field("frontCoolStuff", &PopupPanel::frontCoolStuff)
        .Field("waitingWickle", &PopupPanel::waitingWickle)
        .Field("background", &PopupPanel::background)
        .Field("zoomingPanels", &PopupPanel::zoomingPanels)
        .Field("backgroundSizer", &PopupPanel::backgroundSizer)
        .Field("tweenTime", &PopupPanel::tweenTime)
        .Field("baseWhiteBackgroundImage", &PopupPanel::baseWhiteBackgroundImage)
        .Field("titleInfo", &PopupPanel::titleInfo)
        .Field("imagePlusTextPanel", &PopupPanel::imagePlusTextPanel)
        .Field("languageListPanel", &PopupPanel::languageListPanel)
        .Field("timerPanel", &PopupPanel::timerPanel)
        .Field("disableTimerPanel", &PopupPanel::disableTimerPanel)
        .Field("yesNoPanel", &PopupPanel::yesNoPanel)
        .Field("rateUsPanel", &PopupPanel::rateUsPanel)
        .Field("messageNotificationPanel", &PopupPanel::messageNotificationPanel)
        .Action("ClosePopupWithoutAction", &PopupPanel::ClosePopupWithoutAction)
        .Action("ClosePopupNextFrame", &PopupPanel::ClosePopupNextFrame)
        .Action("OnImagesPageChanged", &PopupPanel::OnImagesPageChanged)
        .Action(
            "ClosePopup", +[](PopupPanel& self) { self.ClosePopup(); })
        .Action("OnCancelClicked", &PopupPanel::OnCancelClicked)
        .Action("QuitApp", &PopupPanel::QuitApp)
        .Action(
            "LikePanelOnLaterButtonClick",
            +[](PopupPanel& self) { self.popupPanelTools.LikePanelOnLaterButtonClick(); });
}

void PopupPanel::ClosePopup(Action onPopupClose) {
    if (popupPanelTools.InRateUsPanel()) popupPanelTools.OnRateUsPanelClosed();
    // Taken out before anything runs, so a close action that itself closes the popup does not find
    // it here and run it a second time.
    const Action stored = std::exchange(OnPanelCloseAction, nullptr);
    PopupPanelTools::ClosePanelStatic(onPopupClose);
    // The caller may pass the very action that is stored. It has then already been handed to
    // ClosePanelStatic and is not called again here.
    if (stored != onPopupClose) stored();
    PlayUiSound(&SoundManagerSettings::PlayCloseMenuButtonSound);
    onClosed.Invoke();
}

void PopupPanel::ClosePopupNextFrame() {
    // Several requests before the close has run lead to a single close.
    if (!m_delayedClose.IsRunning()) m_delayedClose = Start(ClosePopupNextFrameAsync());
}

void PopupPanel::QuitApp() {
    Engine::Current().Quit();
}

std::string PopupPanel::GetText(const std::string& id) {
    return Localization::Get(id);
}

void PopupPanel::SetTitleInfo(const std::string& textID) {
    SetKey(titleInfo.text, textID);
    SetActive(titleInfo.text, true);
    SetActive(titleInfo.bottomWhite, true);
    SetActive(titleInfo.topOrange, true);
    SetActive(titleInfo.animationsParent, false);
    // Both title mascots are hidden, so one left over from the popup before does not show beside
    // the plain title.
    for (PopupBaseAnimation* mascot : {titleInfo.birdAnimation, titleInfo.taupeAnimation}) {
        if (mascot) mascot->Hide();
    }
    const auto& message = messageNotificationPanel;
    SetActive(message.extraPaddingForButtonsBackground, false);
    SetActive(message.extraOrangeTopPanel, false);
    SetActive(message.topButtonsParent, false);
    SetActive(message.rawImage, false);
    if (baseWhiteBackgroundImage) baseWhiteBackgroundImage->SetEnabled(true);
    // The canvas comes last, after the leftovers of the popup before have been cleared.
    SetActive(parentCanvasGroup, true);
}

void PopupPanel::SetImagePlusTextPanel(PanelAnimation animation, bool useLongButton, const std::string& bodyTextId,
                                       const std::string& buttonTextID, Action onButtonClicked) {
    imagePlusTextPanel.Show(animation, bodyTextId);
    // Only the chosen button gets the caption and the action.
    Offer(useLongButton ? imagePlusTextPanel.longButton : imagePlusTextPanel.shortButton, buttonTextID,
          std::move(onButtonClicked));
}

void PopupPanel::SetQuitApplicationPanel(const std::string& bodyTextID, const std::string& closeButtonTextId,
                                         const std::string& goBackButtonTextId) {
    imagePlusTextPanel.Show(PanelAnimation::Lapin, bodyTextID);
    Offer(imagePlusTextPanel.twoButtonsFirstOne, closeButtonTextId, {this, &PopupPanel::QuitApp});
    Offer(imagePlusTextPanel.twoButtonsSecondOne, goBackButtonTextId, Closing());
}

void PopupPanel::SetOkTextPanel(const std::string& bodyTextID, Action onButtonClicked) {
    SetYesNoPanel(bodyTextID, "CAT-OK", {}, std::move(onButtonClicked), {});
    // Has to follow SetYesNoPanel, which offers the cancel button along with the accept button.
    // The empty cancel caption and action are thus never seen.
    SetActive(yesNoPanel.cancelButton, false);
}

void PopupPanel::SetYesNoPanel(const std::string& textID, const std::string& acceptTextID,
                               const std::string& cancelTextID, Action acceptAction, Action cancelAction) {
    SetKey(yesNoPanel.text, textID);
    Offer(yesNoPanel.acceptButton, acceptTextID, std::move(acceptAction));
    Offer(yesNoPanel.cancelButton, cancelTextID, std::move(cancelAction));
    SetActive(yesNoPanel.panel, true);
}

void PopupPanel::SetRateUsPanel(Action onGoodFeedbackClicked, Action onBadFeedbackClicked) {
    SetKey(rateUsPanel.goodFeedbackTitle, "CAT-RATE");
    SetKey(rateUsPanel.goodFeedbackBody, "LIKE-2");
    SetKey(rateUsPanel.badFeedbackTitle, "CAT-CONTACT");
    SetKey(rateUsPanel.badFeedbackBody, "LIKE-3");
    Rebind(rateUsPanel.goodFeedbackButton, std::move(onGoodFeedbackClicked));
    Rebind(rateUsPanel.badFeedbackButton, std::move(onBadFeedbackClicked));
    // The later button closes the popup without either feedback action.
    Rebind(rateUsPanel.laterButton, Closing());
    SetActive(rateUsPanel.panel, true);
}

void PopupPanel::SetTimerPanel(Callback<int> onValidate) {
    Slider* slider = timerPanel.slider;
    // Checked before anything is changed, so a panel that is not fully assigned stays as it was
    // and is not shown.
    if (!timerPanel.panel || !slider || !timerPanel.validationButton) {
        return Log::Error("The timer panel, its slider or its validation button is not assigned on {}",
                          GetObject().Path());
    }
    SetActive(timerPanel.panel, true);
    // Drops the handler of an earlier call, which would otherwise stay beside the new one. It goes
    // before SetRange, so a value moved by the new range does not reach the old handler.
    slider->onValueChanged.Clear();
    // The slider reaches one step below the least value, but not below 0: minValue 10 with step 5
    // starts it at 5, and minValue 5 with step 10 starts it at 0.
    slider->SetRange(static_cast<float>(std::max(0, timerPanel.minValue - timerPanel.step)), slider->Max());

    // Moves the handle to a whole step and writes the minutes. The value is set silently, as a
    // normal set would raise onValueChanged and call this again.
    const auto snap = [this](float value) {
        timerPanel.slider->SetValueSilently(static_cast<float>(timerPanel.Snapped(value)));
        SetText(timerPanel.timeCounterText,
                fmt::format("{} {}", timerPanel.Minutes(value), GetText("SETTINGS-TIMER-2")));
    };
    slider->onValueChanged.Add(this, snap);
    // Called once by hand, so that handle and label agree before the user first moves the slider.
    snap(slider->Value());
    // "Off" only where validating turns the timer off: at the least number of minutes the label shows them, as
    // validating there sets them.
    if (timerPanel.Minutes(slider->Value()) == 0) SetKey(timerPanel.timeCounterText, "CAT-OFF");

    // The minutes are read when the button is pressed, not when the panel is set up. onValidate is
    // copied into the lambda, since it must outlive this call, and it runs before the popup
    // closes.
    const auto validate = [this, onValidate] {
        onValidate(timerPanel.Minutes(timerPanel.slider->Value()));
        ClosePopup();
    };
    Rebind(timerPanel.validationButton, {this, validate});
}

void PopupPanel::SetDisableTimer(Action) {
    Log::Error("Not implemented for apps - Not Tinsora");
}

void PopupPanel::SetLanguageListPanel(Callback<const std::string&> onChange) {
    // Browsing starts at the language now selected, and onChange is not called until the user
    // validates.
    ShowLanguage(Localization::SelectedIndex(), std::move(onChange));
    SetActive(languageListPanel.panel, true);
}

void PopupPanel::ShowTitleStars(bool show) {
    SetActive(backCoolStuff, show);
    SetActive(frontCoolStuff, show);
    if (!show || !backCoolStuff || !frontCoolStuff) return;
    if (positionCanvas) positionCanvas->SetAnchoredPosition({0.0f, -10.0f});
    // Killing is enough here, as every star gets its position and scale set again below, whatever
    // state the old burst left it in.
    m_starsSequence.Kill();
    m_starsSequence = SwellTitleBurst(*backCoolStuff);

    for (int i = 0; i < frontCoolStuff->ChildCount(); ++i) {
        Transform& star = *frontCoolStuff->Child(i);
        // Each star's place is saved the first time it is seen and reused afterwards. With three
        // stars the first call fills entries 0 to 2; on the next call the size is 3, no index
        // equals it, and the saved places stand. Reading them anew could take a star in mid-jump
        // for one at rest. The entries follow child order, so the stars must not be reordered
        // while this runs.
        if (i == std::ssize(m_starsStartPos)) m_starsStartPos.push_back(star.LocalPosition());
        star.SetLocalPosition(m_starsStartPos[i]);
        star.SetLocalScale(Vec3(0.0f));
        const float at = TitleStarDelay(i);
        // The jump ends where it began, so the star hops up and lands on its saved place while it
        // turns and grows.
        m_starsSequence
            .Insert(at, Tweens::LocalJump(star, m_starsStartPos[i], 140.0f, 1, 2.0f).SetEase(Ease::InOutSine))
            .Insert(at, Tweens::RotateBy(star, 120.0f, 1.0f).SetEase(Ease::InOutSine))
            .Insert(at, Tweens::Scale(star, 1.0f, 2.0f).SetEase(Ease::OutElastic));
    }
}

void PopupPanel::OnWake() {
    SetActive(parentCanvasGroup, false);
    Listen(cancelButtons, {this, &PopupPanel::OnCancelClicked});
    // A tap on the background counts as a cancel, like the cancel buttons.
    Listen(backgroundButton, {this, &PopupPanel::OnCancelClicked});
}

void PopupPanel::OnUpdate() {
    const bool isShowing = parentCanvasGroup && parentCanvasGroup->GetObject().IsActive();
    // The back key is asked for last, so it is not taken while the popup is hidden or a panel is
    // still opening.
    if (isShowing && !popupPanelTools.IsOpeningPanel() && PW::UIManager::TakeBackKey()) ClosePopupNextFrame();
}

Routine PopupPanel::ClosePopupNextFrameAsync() {
    // Waits one frame, so the code that asked for the close finishes its own frame with the popup
    // still up.
    co_await NextFrame();
    ClosePopup();
}

void PopupPanel::ShowLanguage(int index, Callback<const std::string&> onChange) {
    const std::span<const Language> languages = Localization::SupportedLanguages();
    const int count = static_cast<int>(languages.size());
    // Without languages there is nothing to show, and the remainder below would divide by zero.
    if (count == 0) return;
    // Wraps at both ends: with 5 languages, -1 becomes 4 and 5 becomes 0. Adding count first keeps
    // the remainder from being negative.
    index = (index + count) % count;
    const std::string name(LanguageName(languages[index]));
    SetText(languageListPanel.language, name);
    // Each arrow holds the neighbouring index and its own copy of onChange. A press calls this
    // method again, which binds all three buttons anew for the language then shown.
    Rebind(languageListPanel.leftArrowButton, {this, [=, this] { ShowLanguage(index - 1, onChange); }});
    Rebind(languageListPanel.rightArrowButton, {this, [=, this] { ShowLanguage(index + 1, onChange); }});
    // The name is captured by value, so the button reports the language on display. onChange runs
    // first, and the popup closes after it.
    Rebind(languageListPanel.validationButton, Action(this, [=] { onChange(name); }).Then(Closing()));
}
