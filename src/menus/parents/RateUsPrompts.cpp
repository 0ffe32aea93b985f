/*
 * Opens the rate-us popup in two ways: by itself on one chosen session, or on a button click. The
 * automatic way waits for fades and popup loading to end, makes its offer and then destroys its
 * component. Both go through the popup tools of UIManager and do nothing when there are none.
 */
#include "menus/parents/RateUsPrompts.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "assets/analytics/MobileAnalytics.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "framework/scenes/ScenesManager.h"
#include "ui/UIManager.h"
#include "ui/UiTools.h"
#include "ui/popup/PopupPanelTools.h"

using namespace engine;
using PW::UIManager;

ENGINE_TYPE(OpenRateUsPanelOnSessionNumber);
ENGINE_TYPE(SL::WriteReviewOnClickSL);

namespace {

// About five seconds at 60 frames per second. After that the offer goes ahead even if the screen
// is still busy.
constexpr int kMaxBusyFrames = 300;

// A missing manager counts as not busy, so it cannot hold up the offer.
bool IsScreenBusy() {
    const auto* scenes = PW::ScenesManager::Instance();
    const PopupPanelTools* popup = UIManager::PopupTools();
    return (scenes && scenes->IsFadingOut()) || (popup && popup->WaitingWickleOnScreen());
}

}  // namespace

void OfferRateUsOnce() {
    PopupPanelTools* popup = UIManager::PopupTools();
    if (!popup) return;
    popup->OpenRateUsPanelWithCalculator();
    // Reached only after the popup was asked to open, so an attempt without popup tools does not
    // use up the prompt.
    UIManager::Instance()->SetRateUsPanelShown();
}

void OpenRateUsPanelOnSessionNumber::Describe(Schema<OpenRateUsPanelOnSessionNumber>& schema) {
    schema.Field("numberOfSessionsToShowRateUs", &OpenRateUsPanelOnSessionNumber::numberOfSessionsToShowRateUs)
        .Field("delay", &OpenRateUsPanelOnSessionNumber::delay)
        .Field("testOpenAlways", &OpenRateUsPanelOnSessionNumber::testOpenAlways);
}

void OpenRateUsPanelOnSessionNumber::OnStart() {
    const UIManager* manager = UIManager::Instance();
    if (!manager) return;
    // The session number must match exactly: with 2, neither session 1 nor session 3 gets the
    // offer. testOpenAlways overrides this and an earlier click as well.
    const bool isDue =
        !manager->HasClickedOnRateUs() && manager->GetNumberOfSessionsForPopups() == numberOfSessionsToShowRateUs;
    if (!isDue && !testOpenAlways) return Destroy();
    Start(OfferCR());
}

Routine OpenRateUsPanelOnSessionNumber::OfferCR() {
    for (int frame = 0; frame < kMaxBusyFrames && IsScreenBusy(); ++frame) co_await NextFrame();
    // The delay starts after the busy wait, and the screen is not checked again when it ends.
    co_await Seconds(delay);
    OfferRateUsOnce();
    Destroy();
}

namespace SL {

void WriteReviewOnClickSL::Describe(Schema<WriteReviewOnClickSL>& schema) {
    schema.Field("useCalculator", &WriteReviewOnClickSL::useCalculator)
        .Field("logEvent", &WriteReviewOnClickSL::logEvent)
        .Field("eventName", &WriteReviewOnClickSL::eventName)
        .Field("screenName", &WriteReviewOnClickSL::screenName);
}

void WriteReviewOnClickSL::OnStart() {
    UiTools::Listen(Get<Button>(), {this, &WriteReviewOnClickSL::OnClicked});
}

void WriteReviewOnClickSL::OnClicked() {
    PopupPanelTools* popup = UIManager::PopupTools();
    if (!popup) return;
    if (logEvent) {
        MobileAnalytics::LogEvent(eventName);
        Managers::GaManagerStonelay::LogTrackerEvent(eventName, "", 0);
    }
    // Set whether or not the click is logged, and before the popup opens. Unlike OfferRateUsOnce,
    // this method does not itself mark the prompt as shown.
    MobileAnalytics::currentAnalyticsScreen() = screenName;
    popup->OpenRateUsPanel(useCalculator);
}

}  // namespace SL
