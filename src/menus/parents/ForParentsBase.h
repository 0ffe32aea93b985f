#pragma once

#include <vector>

#include "ui/CanvasTools.h"

/// A menu of links to the maker. None of them asks the gate, so they belong on pages that are behind it.
class ForParentsBase : public CanvasTools {
public:
    using Buttons = std::vector<engine::Ref<engine::Button>>;

    Buttons facebookButtons;
    Buttons writeReviewButtons;
    Buttons contactButtons;
    Buttons pellwickButtons;
    Buttons privacyPolicyButtons;
    Buttons termsOfUseButtons;
    Buttons youtubeButtons;
    Buttons bvcButtons;
    Buttons LanguageButtons;

    static void Describe(engine::Schema<ForParentsBase>& schema);

    virtual void OpenYoutubeChannel();
    virtual void LaunchBVCOrOpenStore();
    virtual void OpenPrivacyPolicy();
    virtual void OpenTermsOfUse();
    virtual void SendFeedbackEmail();
    virtual void OpenRateUsParentWithoutCalculator();
    virtual void OpenPellwickWebpage();
    virtual void OpenFacebookPageWithoutCheckingInternet();
    void OpenFacebookCheckingInternet();
    /// Tries the social network's own app, and opens its web page when no app takes over.
    engine::Routine FacebookCR();

    void HideLanguageButtons(bool hide);

protected:
    /// A subclass that overrides it calls this class's too.
    void OnStart() override;
    void OnPanelOpened() override;
    void OnPanelClosed() override;

private:
    void OnPause(bool isPaused) override;

    bool m_leftViaFacebook = false;
    bool m_leftApp = false;
};
