/*
 * Opens popups, gates and messages on demand, through actions that Describe registers by name.
 * Most of them go to the popup tools of the UIManager, fetched anew on each call, and results come
 * back through callbacks that show a line of text. Two things outlive a single call: the game's
 * own gate, set aside while another stands in for it, and the time spent behind a popup that is
 * still opening, which OnUpdate uses to show a way out.
 */
#include "ui/demo/UiDemo.h"

#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "engine/render/Picture.h"
#include "framework/constants/Scenes.h"
#include "framework/constants/Urls.h"
#include "framework/data/DataManager.h"
#include "ui/UIManager.h"
#include "ui/gate/ParentsVerification.h"
#include "ui/locale/LanguageChoice.h"
#include "ui/popup/DisplayPanel.h"
#include "ui/popup/PopupPanel.h"

using namespace engine;

ENGINE_TYPE(UiDemo);

using PW::UIManager;

namespace {

/// The demo runs beside the managers' scene, which always has a popup.
PopupPanelTools& Popups() {
    return *Ref(UIManager::PopupTools());
}

void Report(const std::string& message) {
    SL::DisplayPanel::Init().DisplayMessage(message);
}

void OpenWithGrumo(PopupPanel::PanelAnimation mood, const std::string& titleKey, const std::string& bodyKey) {
    PopupPanel& panel = *Popups().PopupPanel();
    // Clears what an earlier popup had open before the title and the text are filled in, and the
    // panel is opened last, when its content is complete.
    PopupPanelTools::CloseAllPopupModules();
    panel.SetTitleInfo(titleKey);
    panel.SetImagePlusTextPanel(mood, false, bodyKey, "CAT-OK", {&panel, &PopupPanel::ClosePopupWithoutAction});
    Popups().OpenPanel(false, true, mood == PopupPanel::PanelAnimation::HappyGrumo);
}

}  // namespace

void UiDemo::Describe(Schema<UiDemo>& schema) {
    schema.Field("messagePictures", &UiDemo::messagePictures)
        .Field("wayOut", &UiDemo::wayOut)
        .Action(
            "OpenGate", +[](UiDemo& demo) { demo.OpenGate(nullptr); })
        .Action("OpenOtherGate", &UiDemo::OpenGate)
        .Action("OpenMessage", &UiDemo::OpenMessage)
        .Action("OpenTimer", &UiDemo::OpenTimer)
        .Action("OpenLanguages", &UiDemo::OpenLanguages)
        .Action("OpenApology", &UiDemo::OpenApology)
        .Action("OpenThanks", &UiDemo::OpenThanks)
        .Action("WaitAMoment", &UiDemo::WaitAMoment)
        .Action(
            "ClosePopup", +[](UiDemo&) { Popups().ClosePopup(); })
        .Action(
            "OpenMaintenance", +[](UiDemo&) { Popups().OpenServiceUnavailablePanel(); })
        .Action(
            "OpenNewVersion", +[](UiDemo&) { Popups().OpenGetNewVersionPanel(); })
        .Action(
            "OpenWelcome", +[](UiDemo&) { PW::DataManager::Init().StartUserSurvey(); })
        .Action(
            "OpenOnBoarding", +[](UiDemo&) { UIManager::Init().OpenOnBoardingScreen(); });
}

void UiDemo::OpenGate(ParentsVerification* gate) {
    if (gate && !m_ownGate) m_ownGate = std::exchange(UIManager::Init().ParentsVerificator, gate);
    VerificationPanelTools* tools = UIManager::ParentsVerificationTools();
    if (!tools) return;
    const auto pass = [this] {
        ++m_passes;
        Report(Localization::Get("WELCOME-TITLE"));
    };
    // Restoring hangs on the closing and not on the pass, so the game's gate also returns when the
    // sum was not solved. It is set before the calculator opens.
    tools->SetOnCloseCalculatorAction({this, &UiDemo::RestoreGate});
    tools->OpenCalculator({this, pass}, {}, false);
}

void UiDemo::OpenMessage() {
    using enum MessageNotificationElement::Page::PageType;
    const std::array types{CloseButton, CheckLinkButtonAndCloseButton, LoadSceneButtonAndCloseButton};
    const std::array tabKeys{"ONBOARDING-DRIVE", "ONBOARDING-DIG", "ONBOARDING-PLAY"};
    MessageNotificationElement message;
    // Types, tab keys and pictures are matched by index, and the shorter list sets the number of
    // pages: two pictures give two pages, five give three.
    for (std::size_t i = 0; i < std::min(types.size(), messagePictures.size()); ++i) {
        MessageNotificationElement::Page& page = message.pages.emplace_back();
        page.pageType = types[i];
        page.topButtonLocKey = tabKeys[i];
        page.imageTexture = messagePictures[i];
        page.outsideLink = PW::Constants::RemoteUrls::WebSite();
        page.sceneToLoadName = SL::Constants::Scenes::TitleScreen;
    }
    Popups().OpenNotificationMessagePanel(message);
}

void UiDemo::OpenTimer() {
    Popups().OpenTimerPanel(
        {this, [](int minutes) { Report(fmt::format("{} {}", minutes, Localization::Get("SETTINGS-TIMER-2"))); }});
}

void UiDemo::OpenLanguages() {
    // A name that matches no language falls back to English, so a choice is made in any case.
    Popups().OpenLanguageChoice({this, [](const std::string& name) {
                                     CustomSaveLanguagePreference::Choose(
                                         LanguageFromName(name).value_or(Language::English));
                                 }});
}

void UiDemo::OpenApology() {
    OpenWithGrumo(PopupPanel::PanelAnimation::SadGrumo, "LIKE-3TITLE", "ERROR-MAINTENANCE");
}

void UiDemo::OpenThanks() {
    OpenWithGrumo(PopupPanel::PanelAnimation::HappyGrumo, "WELCOME-DONE", "WELCOME-DONE-TEXT");
}

void UiDemo::WaitAMoment() {
    constexpr float kMoment = 2.5f;
    Popups().OpenWaitingWickle(true);
    // The popup tools are looked up again when the time is over, so no reference is held across
    // the wait.
    After(kMoment, [] { Popups().CloseWaitingWickle(); });
}

void UiDemo::OnUpdate() {
    constexpr float kLongerThanAnyOpening = 1.1f;
    const PopupPanelTools* popups = UIManager::PopupTools();
    const bool isLockedIn = popups && popups->HasPopupOnScreen() && popups->IsOpeningPanel();
    // Counts unbroken time only. After 0.9 seconds locked in, a single free frame sets it back to
    // zero, so several short openings never add up to the limit.
    m_secondsLockedIn = isLockedIn ? m_secondsLockedIn + Time::Delta() : 0.0f;
    // Evaluated every frame, so the way out also disappears by itself once the popup has finished
    // opening or is gone.
    SetActive(wayOut, m_secondsLockedIn > kLongerThanAnyOpening);
}

void UiDemo::RestoreGate() {
    // Runs both when the gate closes and when the demo is destroyed. The exchange leaves null
    // behind, so the second run does nothing. The manager is checked because it may be gone before
    // the demo is.
    if (m_ownGate && UIManager::Instance())
        UIManager::Instance()->ParentsVerificator = std::exchange(m_ownGate, nullptr);
}
