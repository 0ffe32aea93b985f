/*
 * Drives the analytics managers through short play sequences and compares what they report, word
 * for word or by pattern. The fixture listens to Analytics and keeps each event as one line of
 * text in `events`, in the order sent. The tests call the managers' static methods, let engine
 * time pass with Step or Run, and then check that list. The screen tracker is checked through a
 * recorder of the test's own, and the road's timings through the log.
 */
#include "assets/analytics/AdsManager.h"
#include "assets/analytics/AppAnalyticsManager.h"
#include "assets/analytics/GAManager.h"
#include "assets/analytics/GaManagerStonelay.h"
#include "assets/analytics/WebAnalyticsTracker.h"
#include "engine/content/Settings.h"
#include "framework/scenes/ScenesManager.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace PW;
using SL::LogEventCallback;
using SL::Managers::GaManagerStonelay;
using testing::ElementsAre;

class AnalyticsTest : public EngineFixture {
protected:
    using Manager = AppAnalyticsManager;

    AnalyticsTest() { Observe(); }
    // Empties the list before listening, so that a test which calls this again after Restart sees
    // what the new run reports and nothing older.
    void Observe() {
        events.clear();
        Analytics::Observe([this](std::string_view name, const Json& parameters) {
            events.push_back(Analytics::Describe(name, parameters.Fields()));
        });
    }

    std::vector<std::string> events;
};

TEST_F(AnalyticsTest, ALevelStaysCurrentAfterAQuitAndEndsWhenCompleted) {
    Settings::Set("remote.ab_test", "b");
    Manager::SendEvent_LevelStart("Pizza", false, false);
    // Thirty steps are half a second, hence the quit's duration of 0.5. The clock starts anew at
    // the quit, so the 15 steps after it give 0.25 at completion and not 0.75.
    Step(30);
    Manager::SendEvent_LevelQuit("Back_Button");
    Step(15);
    // An empty name starts no level. By the time Road starts, pizza, which the quit left current,
    // has been reported as complete.
    Manager::SendEvent_LevelStart("", true, false);
    Manager::SendEvent_LevelStart("Road", true, false);
    // Negative rounds are reported as 0, while the duration given here is passed on as it is.
    Manager::SendEvent_LevelRoundsPlayedCurrentLevel(-3, 2.5f);
    Manager::SendEvent_LevelComplete();
    // Road is no longer current after the first call, so this one adds no event.
    Manager::SendEvent_LevelComplete();
    EXPECT_THAT(events,
                ElementsAre("level_start => level_name: pizza, ab_test: b",
                            "level_quit => level_name: pizza, duration: 0.5, quit_reason: back_button, ab_test: b",
                            "level_complete => level_name: pizza, duration: 0.25, ab_test: b",
                            "level_start => level_name: road, ab_test: b",
                            "level_rounds => level_name: road, rounds: 0, duration: 2.5, ab_test: b",
                            "level_complete => level_name: road, duration: 0, ab_test: b"));
}

TEST_F(AnalyticsTest, AGateResultIsReportedOnceAndAnEarlyQuitNever) {
    Manager::SendEvent_AppQuit("Stonelay", Manager::AppState::pause);
    Manager::SendEvent_TestPassedWithResult(1, Manager::TestType::operation, Manager::VerifTestResult::rate_us);
    // No result is given here, so the line must read unknown: the rate_us of the call before does
    // not carry over.
    Manager::SendEvent_TestPassed(0, Manager::TestType::birthdate);
    EXPECT_THAT(events, ElementsAre(testing::HasSubstr("test_type: operation, test_result: rate_us, test_retries: 1"),
                                    testing::HasSubstr("test_result: unknown")));
}

TEST_F(AnalyticsTest, ScenesAreTimedAndTheLastOneIsReportedByTheNextRun) {
    Manager::Init();
    ScenesManager::Init();
    Step();
    log.TakeError("Please assign a splash screen");
    ScenesManager::OnSceneLoaded().Invoke("Menu");
    // The pattern below accepts 5 or 6, since the last second may or may not have been counted
    // when the scene changes.
    Run(6.0f);
    ScenesManager::OnSceneLoaded().Invoke("Road");
    EXPECT_THAT(events, ElementsAre(testing::MatchesRegex("scene_time => scene_name: Menu, time: [56].*completed.*")));

    // No time passes between Road's load and this restart, so the 4 or 5 seconds reported
    // afterwards were counted before that load and kept across the restart.
    Restart();
    Observe();
    Manager::Init();
    Step();
    EXPECT_THAT(events, ElementsAre(testing::MatchesRegex("scene_time => .*time: [45].*app_quit.*")));

    Run(3.0f);  // A run that ends before its timer has counted leaves the last one's scene.
    const std::vector<std::string> reported = events;
    Restart();
    Observe();
    Manager::Init();
    Step();
    EXPECT_EQ(events, reported);
}

TEST_F(AnalyticsTest, ARunOfFailuresIsLoggedOnce) {
    Settings::Set("analytics.enabled", "false");
    Manager::SendEvent_UserSession(1.0f);
    // Fails like the call before it, so the log still holds a single entry.
    Manager::SendEvent_UserSession(2.0f);
    EXPECT_EQ(log.Count("AnalyticsDisabled"), 1);
    EXPECT_TRUE(log.TakeError("could not be sent"));
}

TEST_F(AnalyticsTest, TheScreenTrackerCountsPanelsOverTheirScene) {
    struct Recorder : WebAnalyticsTracker {
        std::vector<std::string> events;
        void LogEvent(std::string_view category, std::string_view action, std::string_view label,
                      std::int64_t value) override {
            events.push_back(fmt::format("{}/{}/{}/{}", category, action, label, value));
        }
    };
    // Called before a GAManager exists: it must return quietly and create no instance.
    GAManager::SetCurrentScreen(ScreenType::map_screen);
    EXPECT_FALSE(GAManager::Instance());

    SceneObject& object = SceneObject::Create("Tracker");
    const Recorder& tracker = object.Add<Recorder>();
    object.Add<GAManager>();
    Step();
    GAManager::SetCurrentScreen(ScreenType::map_screen);
    Run(2.0f);
    // The calculator opens over the map, so its event is reported once overall and once under
    // map_screen. The map's time stays at the 2 seconds before the panels opened, and the 3
    // seconds of for_parents_screen are likewise reported overall and by scene.
    GAManager::SetCurrentScreen(ScreenType::calculator_screen);
    GAManager::LogCalculatorEvent("good");
    GAManager::SetCurrentScreen(ScreenType::for_parents_screen);
    Run(3.0f);
    GAManager::SetCurrentScreenSameAsSceneScreen();
    ScenesManager::OnBeforeSceneUnloaded().Invoke("Map");

    EXPECT_THAT(tracker.events, ElementsAre("system/language/english/0", "panels/calculator/good_all/0",
                                            "panels/calculator/good_map_screen/0", "game/map_screen/time_screen/2",
                                            "panels/for_parents_screen/time_screen_all/3",
                                            "panels/for_parents_screen/time_screen_map_screen/3"));
}

TEST_F(AnalyticsTest, AMinigamePausesTheRoadAndTheRoadEndsItsEvents) {
    GaManagerStonelay::StartRoadMode(false, LogEventCallback::Return);
    GaManagerStonelay::StartRoadLevel("drill_desert", LogEventCallback::Return);
    GaManagerStonelay::StartEventInRoad("rocks", true);
    Run(2.0f);
    // The minigame stops the road level's clock but not those of the mode and the event:
    // drill_desert gets 2 + 1 = 3 seconds, rocks and the mode 2 + 3 + 1 = 6.
    GaManagerStonelay::StartMinigameLevel("pizza", true);
    Run(3.0f);
    GaManagerStonelay::EndMinigameLevel(LogEventCallback::Finished, false);
    Run(1.0f);
    // Nothing has ended rocks yet, so its line has to come from the road's own ending.
    GaManagerStonelay::EndRoadLevel(LogEventCallback::Finished, true);
    GaManagerStonelay::EndRoadMode(LogEventCallback::Finished, true);
    GaManagerStonelay::EndRoadMode(LogEventCallback::Finished, true);

    for (const char* line : {"pizza_Time_3", "rocks_Time_6", "drill_desert_Time_3", "game_mode_road_Time_6"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    GaManagerStonelay::EndEventInRoad("rocks", true);
    EXPECT_TRUE(log.Contains("Event name not found"));
}

TEST_F(AnalyticsTest, AdvertRequestsAreAnsweredAtOnce) {
    const auto note = [this](const char* what) { return Callback<>(kNoOwner, [=, this] { events.push_back(what); }); };
    AdsManager::Init().loadsToShowAd = 0;
    AdsManager::TryShowAd(nullptr);
    Step();
    EXPECT_FALSE(AdsManager::Instance());
    // No manager is left by now. A request with just a completion callback is completed, so that
    // its caller can go on, while one that also has an error callback gets the error alone.
    AdsManager::TryShowAd(note("complete"));
    AdsManager::TryShowAd(note("complete"), note("skip"), note("error"));
    EXPECT_THAT(events, ElementsAre("complete", "error"));
}
