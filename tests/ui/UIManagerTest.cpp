/*
 * Here the UI manager and a canvas menu are driven through whole flows: restarts, links, the
 * feedback mail, gates, tweens and the back key. The fixture gathers opened addresses in links, so
 * a test can check what would have left the app. Menu tests let time run between calls, because
 * opening and closing take effect through a fade and a slide, and a call made during these may be
 * ignored.
 */
#include "engine/content/Settings.h"
#include "engine/net/Url.h"
#include "support/TestServer.h"
#include "ui/CanvasTools.h"
#include "ui/ModalFixture.h"

using namespace engine;
using PW::UIManager;
using testing::ElementsAre;
using enum UIManager::CanvasTween;

namespace {

class UiManager : public ModalFixture {};

class MenuCanvas : public ModalFixture {
protected:
    // The menu and both counters have their initial values before this body runs, so the callbacks
    // can refer to them.
    MenuCanvas() {
        menu.onPanelOpenedCallback.Add(Count(opened));
        menu.onPanelClosedCallback.Add(Count(closed));
    }
    void Open(bool useGate) { menu.Open(useGate, CanvasTools::VerifTestResult::other, fromBottom); }
    void ExpectOpen(bool isOpen) {
        // A second is enough for the tweens to finish, so the menu's own answer is compared with
        // what is shown at rest.
        Run(1);
        EXPECT_EQ(menu.IsPanelOpened(), isOpen);
        EXPECT_EQ(IsShown("Sheet"), isOpen);
    }

    CanvasTools& menu =
        Spawn<CanvasTools>(R"({active: false, components: [Canvas, CanvasTools: {parentCanvasTween: Sheet}],
                                               children: [{name: Sheet, components: [UiRect]}]})");
    int opened = 0;
    int closed = 0;
};

TEST_F(UiManager, CountsStartsAndRemembersARating) {
    Restart();
    StartGame();
    Manager().numberOfSessionsToShowRateUsPanel = 2;
    EXPECT_TRUE(Manager().RateUsPanelHasToBeDisplayed());

    UIManager::OpenStoreForThisApp();
    Restart();
    StartGame();
    // The third session meets the new limit of three, so the panel would be due again had the
    // visit to the store not been remembered over the restart.
    Manager().numberOfSessionsToShowRateUsPanel = 3;
    EXPECT_EQ(Manager().GetNumberOfSessionsForPopups(), 3);
    EXPECT_FALSE(Manager().RateUsPanelHasToBeDisplayed());
}

TEST_F(UiManager, OpensOnlyWebAndStoreAddresses) {
    for (const char* link :
         {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "-x", "https://a.example/", "amzn://a"}) {
        UIManager::OpenURL(link, false);
        UIManager::OpenStore(link, false, "id", false);
    }
    // Four of the six addresses are refused by both calls, which makes the eight errors; the other
    // two are opened twice each.
    EXPECT_THAT(links, ElementsAre("https://a.example/", "https://a.example/", "amzn://a", "amzn://a"));
    EXPECT_EQ(log.Count("Error opening url"), 8);
}

TEST_F(UiManager, EscapesAllOfTheFeedbackMail) {
    // Left as it is, the ampersand would end the body and begin another field of the mail. The
    // pattern below must match the whole link and admits no such sign in the body.
    Settings::Set("device.model", "Tab &cc=x@y.example");
    UIManager::CreateAndOpenFeedbackEmailUri();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_THAT(links[0],
                testing::MatchesRegex("mailto:[a-z@.]+\\?subject=FEEDBACK%3A%20Stonelay&body=[-A-Za-z0-9%.]+"));
    EXPECT_THAT(Url::Unescape(links[0]), testing::HasSubstr("\nInfo: Tab &cc=x@y.example - "));
}

TEST_F(UiManager, ShowsThePopupInPlaceOfAPageWhenOffline) {
    Settings::Set("urls.onlineProbe", TestServer::RefusingUrl());
    UIManager::OpenPrivacyPolicy(true);
    // The probe's failure arrives some frames later, so this waits for the popup before checking
    // that no page was opened.
    EXPECT_TRUE(RunUntil([] { return Popups().IsNoInternetPanelOpen(); }));
    EXPECT_TRUE(links.empty());
}

TEST_F(MenuCanvas, SlidesInAfterItsFade) {
    Open(false);
    Run(0.2f);
    EXPECT_EQ(Named<UiRect>("Sheet").AnchoredPosition().y, -3000);
    ExpectOpen(true);
    EXPECT_EQ(Named<UiRect>("Sheet").AnchoredPosition().y, 0);
}

TEST_F(MenuCanvas, StaysTrueToWhatIsOnScreenWhenAFadeIsUnderWay) {
    Open(false);
    Run(0.1f);
    // A close during the opening fade is ignored, as is an open during the closing one, so the
    // counters show one of each.
    menu.Close();
    ExpectOpen(true);

    menu.Close();
    Run(0.1f);
    Open(false);
    ExpectOpen(false);
    EXPECT_EQ(std::pair(opened, closed), std::pair(1, 1));

    Open(false);
    // With no frame between the two calls the close does count, and the menu ends up shut.
    menu.Close();
    ExpectOpen(false);
}

TEST_F(MenuCanvas, IsOpenOnlyAfterAGoodAnswer) {
    menu.Open(true, PW::ScreenType::other_screen, none);
    Run(0.5f);
    Tap("CloseGate");
    ExpectOpen(false);

    menu.Open(true, PW::ScreenType::other_screen, none);
    PassGate();
    ExpectOpen(true);
    // The gate that was dismissed did not count as an opening.
    EXPECT_EQ(opened, 1);
}

TEST_F(MenuCanvas, OnePressOfTheBackKeyClosesOneThing) {
    Open(false);
    Popups().OpenUpdatOptionalPanel();
    Run(1);
    for (const bool staysOpen : {true, false}) {
        // The key stays down for the whole second inside ExpectOpen, so a long press must act
        // once. The first press takes the popup and the second the menu.
        Input::SetBackKey(true);
        ExpectOpen(staysOpen);
        EXPECT_FALSE(Manager().IsAnyMenuOpened());
        Input::SetBackKey(false);
        // A frame with the key up lets the next press register as a new one.
        Step();
    }
}

}  // namespace
