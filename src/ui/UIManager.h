#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "framework/constants/CanvasTween.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class ForParentsMultimenu;
class ParentsVerification;
class PopupPanel;
class PopupPanelTools;
class VerificationPanelTools;

namespace PW {

/// Holds the three canvases that lie over every scene (the popup, the parents' gate and the parents' area), fades
/// panels in and out, and is the way out of the game to web pages, the store and the mail program.
class UIManager : public Singleton<UIManager> {
public:
    using CanvasTween = Constants::Canvas::Tween;

    static constexpr int kModalSortingOrder = 10;

    float fadingTime = 0.0f;
    // Each of these three is looked for in the loaded scenes when content leaves it empty.
    engine::Ref<::PopupPanel> PopupPanel;
    engine::Ref<ParentsVerification> ParentsVerificator;
    engine::Ref<ForParentsMultimenu> forParentsCanvasTools;
    int numberOfSessionsToShowRateUsPanel = -1;  ///< -1 for never.
    bool onBoardingScreenIsOpen = false;

    static void Describe(engine::Schema<UIManager>& schema);

    // Null without the manager or the canvas.
    static PopupPanelTools* PopupTools();
    static VerificationPanelTools* ParentsVerificationTools();
    static ForParentsMultimenu* ForParentsTools();

    /// The gate or the popup; the parents' area doesn't count.
    bool IsAnyMenuOpened() const;
    /// True while the back key is held and nobody has taken it, so that one press closes or opens one thing.
    static bool TakeBackKey();

    // Both refuse, and give false, while the group is in the middle of a fade.
    /// With a tween, the slide rect of the group's CanvasTools comes in after the fade.
    bool ShowPanel(engine::CanvasGroup* group, engine::Callback<> onComplete = {},
                   CanvasTween tween = CanvasTween::none);
    bool HidePanel(engine::CanvasGroup* group);

    void SetThisAsForParentsCanvas(ForParentsMultimenu* canvas);
    static void SetModalSortingOrder(const engine::SceneMember* canvas);
    void OpenOnBoardingScreen();

    /// For that long, whoever asks for the gate is let through without it.
    void BlockCalculatorForTime(float time) { m_calculatorBlockedFor = time; }
    void UnblockCalculator() { m_calculatorBlockedFor.reset(); }
    bool CalculatorIsBlocked() const { return m_calculatorBlockedFor.has_value(); }

    /// How often the game has been started, this time included.
    int GetNumberOfSessionsForPopups() const { return m_numberOfSessionForPopups; }
    /// The user has been to the store's rating page or to the feedback mail.
    bool HasClickedOnRateUs() const { return m_hasClickedOnRateUs; }
    bool RateUsPanelHasToBeDisplayed() const;
    void SetRateUsPanelShown();

    // The ways out. When the check finds the device offline, the no-internet popup shows instead.
    /// What a server may link to.
    static bool IsWebOrStoreLink(const std::string& link);
    /// Opens web and store addresses only.
    static void OpenURL(const std::string& path, bool checkInternetConnection);
    static void OpenPrivacyPolicy(bool checkInternetConnection);
    static void OpenTermsOfUse(bool checkInternetConnection);
    static void OpenYoutube(bool checkInternetConnection);
    static void OpenStore(const std::string& localizedStoreUrl, bool useCalculator, const std::string& identifier,
                          bool checkInternetConnection, engine::Callback<> onGoodAnswer = {});
    /// Goes by the Android address, as that is the device which the game reports.
    static void OpenGameStore(const std::string& iosUrl, const std::string& androidUrl, bool useCalculator,
                              const std::string& identifier, bool checkInternetConnection,
                              engine::Callback<> onGoodAnswer = {});
    static void OpenStoreForThisApp(bool useCalculator = false, bool checkInternetFirst = false);
    static void RateAppIOSNative() { OpenStoreForThisApp(); }
    static void SendUserFeedbackEmail(bool useCalculator, bool checkIfInternetFirst);
    static void CreateAndOpenFeedbackEmailUri();
    static std::string EscapeURL(const std::string& url);
    static void AskForNotifications();

private:
    /// A fade that has been asked for, from its start to its end.
    struct Fade {
        engine::Ref<engine::CanvasGroup> group;
        engine::RoutineHandle routine;
        bool isHiding = false;
    };

    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    void IncreaseSessionCount();
    /// Ends the group's last fade where it is, and starts another.
    void StartFade(engine::CanvasGroup& group, bool isHiding, engine::Routine routine);
    engine::Routine ShowPanelInternalCR(engine::Ref<engine::CanvasGroup> group, engine::Callback<> onComplete);
    engine::Routine HidePanelInternalCR(engine::Ref<engine::CanvasGroup> group);

    std::vector<Fade> m_fades;
    std::optional<float> m_calculatorBlockedFor;  ///< Seconds left.
    int m_numberOfSessionForPopups = 0;
    bool m_hasClickedOnRateUs = false;
    bool m_isBackKeyTaken = false;
};

}  // namespace PW
