/*
 * Checks the onboarding tour and the welcome questions: how pages turn with time, what is stored
 * on closing, and what happens when pages or the user's data are absent. Errors that a test
 * provokes are taken from the log by their text.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"
#include "ui/firstrun/OnBoardingCanvasBasicController.h"
#include "ui/firstrun/WelcomeQuestionsController.h"

using namespace engine;
using Tour = PW::OnBoardingCanvasBasicController;

namespace {

class FirstRun : public EngineFixture {};

TEST_F(FirstRun, TheTourLingersOnItsFirstPageAndGoesRound) {
    Tour& tour = Spawn<Tour>("template: Stonelay_onboarding.template");
    // The times add up to 7.4, 7.6, 11.9, 12.1 and 16.6 seconds. The first page therefore lasts
    // about 7.5 and the next two about 4.5 each, before the tour returns to page 0.
    for (const auto& [seconds, page] : {std::pair(7.4f, 0), {0.2f, 1}, {4.3f, 1}, {0.2f, 2}, {4.5f, 0}}) {
        Run(seconds);
        EXPECT_EQ(tour.SelectedPage(), page);
    }
    tour.Close();
    tour.SelectNextPage();
    EXPECT_EQ(Preferences::GetInt("on_boarding_shown"), 1);
}

TEST_F(FirstRun, ATourWithoutPagesDoesNothing) {
    const Tour& tour = Spawn<Tour>();
    Run(10);
    EXPECT_TRUE(log.TakeError("No pages found!"));
    EXPECT_EQ(tour.SelectedPage(), -1);
}

TEST_F(FirstRun, TheQuestionsCloseWithoutAProfile) {
    // Both ways out share one body through member pointers.
    for (const auto leave : {&WelcomeQuestionsController::Skip, &WelcomeQuestionsController::ConfirmAndClose}) {
        const Ref questions = &Spawn<WelcomeQuestionsController>("template: StartQuestionsCanvas.template");
        Step();
        // Twelve steps go well past the highest age, where the text stays at "8+".
        for (int i = 0; i < 12; ++i) questions->AddAge();
        EXPECT_EQ(questions->AgeText->Text(), "8+");
        ((*questions).*leave)();
        Run(1.6f);
        // The Ref turns false by itself once the closed canvas is destroyed.
        EXPECT_FALSE(questions);
    }
    EXPECT_TRUE(log.TakeError("could not find User Data"));
}

}  // namespace
