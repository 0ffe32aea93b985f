/*
 * Drives the shared popup panel through its kinds, then taps the buttons on it and checks what is
 * shown, closed, opened or called. One panel serves all kinds, so many tests open one popup over
 * another to catch parts, actions or delays left from the first. The last test plays the mascots
 * by themselves, without the game around them.
 */
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "framework/scenes/ScenesManager.h"
#include "ui/ModalFixture.h"
#include "ui/mascots/PopupPibboAnimation.h"

using namespace engine;
using Page = MessageNotificationElement::Page;
using enum Page::PageType;

namespace {

class Popup : public ModalFixture {
protected:
    void OpenMessage(std::vector<Page> pages) {
        MessageNotificationElement message;
        message.pages = std::move(pages);
        Popups().OpenNotificationMessagePanel(message);
        // Popups ignore taps for their first second, and this wait goes just past it.
        Run(1.1f);
    }
    static Page PageOf(Page::PageType type, const std::string& target = {}) {
        Page page;
        page.pageType = type;
        // The same target goes into both fields, and the page type decides which of them is used.
        page.outsideLink = page.sceneToLoadName = target;
        return page;
    }
    void TapBackdrop() {
        // A point in the corner of the screen, away from the panel itself.
        Tap(Vec2(5, 5));
        Step(2);
    }
};

TEST_F(Popup, TapsCloseItOnlyAfterASecondAndItsCloseActionRunsOnce) {
    int closes = 0;
    Popups().OpenNoInternetPanel(Count(closes));
    // Opening the same popup twice must not make its close action run twice.
    Popups().OpenNoInternetPanel(Count(closes));
    Run(0.7f);
    TapBackdrop();
    EXPECT_TRUE(Popups().HasPopupOnScreen());
    Run(0.4f);
    // Now 1.1 seconds have passed and the tap counts, while the one at 0.7 did not.
    TapBackdrop();
    EXPECT_FALSE(Manager().IsAnyMenuOpened());

    Popups().OpenCloseAppPanel();
    // Closing a different popup must not run the action of the earlier one again, so the count
    // stays at 1.
    Popups().ClosePopup();
    EXPECT_EQ(closes, 1);
}

TEST_F(Popup, AnUnclosableOneStaysSoRightAfterAnother) {
    Popups().OpenUpdatOptionalPanel();
    Run(0.2f);
    Popups().OpenUpdateMandatoryPanel();
    // Long enough for the first popup's one-second delay to run out. Its permission to close must
    // not pass to the mandatory popup that replaced it.
    Run(2);
    TapBackdrop();
    PressBack();
    EXPECT_TRUE(Popups().HasPopupOnScreen());
    EXPECT_FALSE(IsShown("ClosePopup"));
}

TEST_F(Popup, NoInternetShowsAgainAfterBeingReplaced) {
    Popups().OpenNoInternetPanel();
    Popups().OpenServiceUnavailablePanel();
    // The panel has shown this kind before, but another has replaced it since, so it must be laid
    // out again and not taken for already open.
    Popups().OpenNoInternetPanel();
    EXPECT_EQ(Panel().titleInfo.text->Key(), "LIKE-3TITLE");
}

TEST_F(Popup, EachKindShowsThePartsThatAnotherHid) {
    Popups().OpenNoInternetPanel();
    // With only an OK text the Decline button is hidden, and the notifications popup further down
    // has to bring it back.
    Panel().SetOkTextPanel("CAT-OK", {});
    EXPECT_FALSE(IsShown("Decline"));
    Popups().ClosePopup();

    Popups().OpenCloseAppPanel();
    EXPECT_TRUE(IsShown("Quit") && IsShown("Stay") && !IsShown("ShortButton"));
    Popups().OpenGetNotificationsPanel();
    EXPECT_TRUE(IsShown("Decline"));
    // A message of a single page needs no tabs, and a page with only a close button has no check
    // button.
    OpenMessage({PageOf(CloseButton)});
    EXPECT_TRUE(IsShown("PagePicture") && !IsShown("Tabs") && !IsShown("MessageCheck"));
}

TEST_F(Popup, TheTimerSnapsToStepsAndToOff) {
    // Values snap to steps of 5, and 10 stands for off. Halfway values go to the even step: 12.5
    // is 2.5 steps and goes down to 10, 17.5 is 3.5 and goes up to 20, 22.5 is 4.5 and goes down
    // to 20.
    for (const auto& [value, minutes] :
         {std::pair(10.0f, 0), {12.5f, 0}, {12.6f, 15}, {14.0f, 15}, {17.5f, 20}, {22.5f, 20}}) {
        EXPECT_EQ(Panel().timerPanel.Minutes(value), minutes) << value;
    }
}

TEST_F(Popup, TheTimerSaysOffOnlyWhereValidatingTurnsItOff) {
    PopupParts::TimerPanel& timer = Panel().timerPanel;
    for (const auto& [value, label, minutes] : {std::tuple(10.0f, "Off", 0), {15.0f, "15 minutes", 15}}) {
        // Set silently before opening, so the label has to come from the opening itself and not
        // from a change of the slider.
        timer.slider->SetValueSilently(value);
        // Starts at -1 because 0 is a real answer, the one for off.
        int validated = -1;
        Popups().OpenTimerPanel({kNoOwner, [&](int given) { validated = given; }});
        Run(1.0f);
        EXPECT_EQ(timer.timeCounterText->Text(), label);
        Tap(timer.validationButton->Get<UiRect>()->ScreenCenter());
        EXPECT_EQ(validated, minutes);
        Run(1.0f);
    }
}

TEST_F(Popup, AMessageHasOneTabForEachPage) {
    OpenMessage({PageOf(CloseButton), PageOf(CloseButton), PageOf(CloseButton), PageOf(CloseButton)});
    // The earlier message had four pages, so a count of 3 also proves that its spare tab is gone.
    OpenMessage(
        {PageOf(CloseButton), PageOf(CheckLinkButtonAndCloseButton), PageOf(CheckPlanetButtonAndCloseButtonBVL)});
    EXPECT_EQ(Named<Transform>("Tabs").ChildCount(), 3);
    Tap("button_1");
    EXPECT_TRUE(IsShown("MessageCheck") && IsShown("button_1/Mark") && !IsShown("button_0/Mark"));
    // This page type has no check button, although the page before it showed one.
    Tap("button_2");
    EXPECT_FALSE(IsShown("MessageCheck"));
}

TEST_F(Popup, AMessageLeadsOnlyToKnownScenesAndWebLinks) {
    for (const char* scene : {"ScenesManager", "Demo_UI", "../x", ""}) {
        OpenMessage({PageOf(LoadSceneButtonAndCloseButton, scene)});
        Tap("MessageCheck");
        // An unknown scene still closes the popup, and it must not leave the manager stuck in a
        // load that never started.
        EXPECT_TRUE(!Popups().HasPopupOnScreen() && PW::ScenesManager::Instance()->LoadSceneIsAllowed()) << scene;
    }
    OpenMessage({PageOf(CheckLinkButtonAndCloseButton, "file:///etc/passwd")});
    Tap("MessageCheck");
    // Even after a passed gate, a link that is not a web address is not opened.
    PassGate();
    EXPECT_TRUE(links.empty() && !Popups().HasPopupOnScreen());

    OpenMessage({PageOf(LoadSceneButtonAndCloseButton, "Stonelay_MainMenu")});
    Tap("MessageCheck");
    EXPECT_TRUE(RunUntil([] { return Scenes::Active().Name() == "Stonelay_MainMenu"; }));
}

TEST_F(Popup, AGoodRatingGoesThroughTheGateToTheStore) {
    int liked = 0;
    Popups().OpenRateUsPanel(true, Count(liked));
    Run(1);
    Tap("Like");
    // The popup is gone at once, but the store must wait until the gate is passed.
    EXPECT_TRUE(links.empty() && !Popups().HasPopupOnScreen() && !Popups().InRateUsPanel());
    PassGate();
    EXPECT_THAT(links, testing::ElementsAre(testing::StartsWith("market://")));
    EXPECT_EQ(liked, 1);
}

TEST_F(Popup, APopupTakesOverFromTheWaitingMascot) {
    Popups().OpenWaitingWickle(true);
    Run(1);
    Popups().CloseWaitingWickle();
    // The mascot is still on its way out when the popup opens. The end of that closing must not
    // hide the backdrop or the group they share, nor lower its alpha.
    Run(0.2f);
    Popups().OpenCloseAppPanel();
    Run(2);
    EXPECT_TRUE(IsShown("Quit") && IsShown("Group/Backdrop") && !IsShown("Wickle") &&
                !Popups().WaitingWickleOnScreen());
    EXPECT_EQ(Panel().parentCanvasGroup->GetAlpha(), 1);
}

class Mascot : public Fingers<EngineFixture> {};

TEST_F(Mascot, EachReactsToATapAndFindsBackToItsPlace) {
    const std::pair<std::string, std::string> mascotsAndParts[] = {
        {"PopupRabbit", "Stand"}, {"PopupSadGrumo", "Mascot"}, {"PopupNoWifi", "Symbol"},
        {"PopupMole", "Taupe"},   {"PopupBird", "Bird"},       {"GatePibbo", "Mascot"}};
    for (const auto& [name, part] : mascotsAndParts) {
        auto& mascot = Spawn<PopupBaseAnimation>("{components: [Canvas], children: [{name: Mascot, template: " + name +
                                                 ".template}]}");
        mascot.Play();
        Run(3);
        const Transform& moved = Named<Transform>(part);
        // Copies the resting position when it is created, after the entrance has ended. Adding the
        // angle to the distance means that a mascot that only turns counts as moving too.
        const auto distanceFromRest = [&, position = moved.LocalPosition()] {
            return glm::distance(moved.LocalPosition(), position) + std::abs(DeltaAngle(moved.LocalAngle(), 0));
        };
        // The second round starts from where the first one ended, so a small drift in the resting
        // place would show.
        for (int round = 0; round < 2; ++round) {
            mascot.GetInChildren<Button>()->Click();
            EXPECT_TRUE(RunUntil([&] { return distanceFromRest() > 2; }, 1)) << name;
            // Clicked again in mid-movement, which must not make the displaced pose the new
            // resting one.
            mascot.GetInChildren<Button>()->Click();
            Run(4);
            EXPECT_LT(distanceFromRest(), 0.1f) << name;
        }
        // Puts this mascot out of the way, since part names such as Mascot occur in more than one
        // round.
        mascot.GetTransform().Root().GetObject().SetActive(false);
    }
}

}  // namespace
