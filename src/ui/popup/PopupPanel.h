#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "menus/online/MessageNotificationElement.h"
#include "ui/popup/PopupPanelTools.h"
#include "ui/popup/PopupParts.h"

namespace engine {
class CanvasGroup;
class UiRect;
}  // namespace engine

class UISetHeightDependingOnActivePanels;

/// The one popup canvas: a title, and below it one of several sub-panels. It fills and closes itself; what it shows,
/// and when, is up to PopupPanelTools.
class PopupPanel : public engine::Component {
public:
    using Action = engine::Callback<>;
    using PanelAnimation = PopupParts::ImagePlusTextPanel::PanelAnimation;

    /// Its object is active exactly while a popup or the waiting mascot shows.
    engine::Ref<engine::CanvasGroup> parentCanvasGroup;
    /// The popup's body.
    engine::Ref<engine::UiRect> positionCanvas;
    std::vector<engine::Ref<engine::Button>> backgroundButton;
    std::vector<engine::Ref<engine::Button>> cancelButtons;
    /// The burst behind the title, and the parent of the stars in front of it.
    engine::Ref<engine::Transform> backCoolStuff;
    engine::Ref<engine::Transform> frontCoolStuff;
    engine::Ref<engine::Image> waitingWickle;
    engine::Ref<engine::RawImage> background;
    std::vector<engine::Ref<engine::Transform>> zoomingPanels;
    engine::Ref<UISetHeightDependingOnActivePanels> backgroundSizer;
    float tweenTime = 0.8f;  ///< Seconds of the waiting mascot's fade and pulse.
    engine::Ref<engine::Image> baseWhiteBackgroundImage;

    PopupParts::TitleInfo titleInfo;
    PopupParts::ImagePlusTextPanel imagePlusTextPanel;
    PopupParts::LanguageListPanel languageListPanel;
    PopupParts::TimerPanel timerPanel;
    PopupParts::DisableTimerPanel disableTimerPanel;
    PopupParts::YesNoPanel yesNoPanel;
    PopupParts::RateUsPanel rateUsPanel;
    PopupParts::MessageNotificationPanel messageNotificationPanel;

    PopupPanelTools popupPanelTools{*this};
    /// Runs once, when the popup next closes.
    Action OnPanelCloseAction;
    /// The last step of every ClosePopup.
    engine::Signal<> onClosed;

    static void Describe(engine::Schema<PopupPanel>& schema);

    void ClosePopup(Action onPopupClose = {});
    void ClosePopupWithoutAction() { ClosePopup(); }
    void ClosePopupNextFrame();
    void OnCancelClicked() { ClosePopupNextFrame(); }
    void QuitApp();
    static std::string GetText(const std::string& id);

    // Filling. All texts are keys of the localisation table. None of these hides another sub-panel.
    void SetTitleInfo(const std::string& textID);
    void SetImagePlusTextPanel(PanelAnimation animation, bool useLongButton, const std::string& bodyTextId,
                               const std::string& buttonTextID, Action onButtonClicked);
    void SetQuitApplicationPanel(const std::string& bodyTextID, const std::string& closeButtonTextId,
                                 const std::string& goBackButtonTextId);
    void SetOkTextPanel(const std::string& bodyTextID, Action onButtonClicked);
    void SetYesNoPanel(const std::string& textID, const std::string& acceptTextID, const std::string& cancelTextID,
                       Action acceptAction, Action cancelAction);
    void SetRateUsPanel(Action onGoodFeedbackClicked, Action onBadFeedbackClicked);
    /// `onValidate` gets the minutes, or 0 for no limit.
    void SetTimerPanel(engine::Callback<int> onValidate);
    /// Belongs to another app; here it only logs an error.
    void SetDisableTimer(Action onDisable);
    /// `onChange` gets the name of the language that was confirmed.
    void SetLanguageListPanel(engine::Callback<const std::string&> onChange);
    void ShowTitleStars(bool show);

    void SetMessageNotificationPanel(const MessageNotificationElement& messageNotification);
    void SelectPage(int pageIndex, bool force);
    /// Null when no message is showing.
    const MessageNotificationElement::Page* OpenedPage() const;
    /// Lets go of the message and its pictures.
    void ForgetMessage();
    void OnImagesPageChanged(int currentPage);
    // What a page's check button does.
    void CheckLink();
    void LoadScene();
    void CheckPlanet() { ClosePopup(); }

private:
    void OnWake() override;
    void OnUpdate() override;

    Action Closing() { return {this, &PopupPanel::ClosePopupWithoutAction}; }
    engine::Routine ClosePopupNextFrameAsync();
    void ShowLanguage(int index, engine::Callback<const std::string&> onChange);
    void MakeTopButtons();
    Action CheckAction(MessageNotificationElement::Page::PageType pageType);

    engine::RoutineHandle m_delayedClose;
    std::vector<engine::Vec3> m_starsStartPos;
    engine::TweenHandle m_starsSequence;
    std::vector<MessageNotificationElement::Page> m_pages;
    std::vector<engine::Ref<engine::Button>> m_notifTopButtons;
    int m_selectedPage = 0;
};
