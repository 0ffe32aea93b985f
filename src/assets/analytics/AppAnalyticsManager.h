#pragma once

#include <string>

#include "engine/net/Analytics.h"
#include "framework/Singleton.h"
#include "framework/constants/Apps.h"

namespace PW {

/// Builds the events for the engine's analytics service, and times the level, the action and the scene they report.
/// The senders work without an instance, which only times the scenes.
class AppAnalyticsManager : public Singleton<AppAnalyticsManager> {
public:
    enum class AppState { none, pause, kill };
    /// The two kinds of parents' gate.
    enum class TestType { birthdate, operation };
    /// What the parent went on to after the gate.
    enum class VerifTestResult {
        unknown,
        open_store,
        open_forparents,
        open_popup,
        rate_us,
        send_feedback,
        visit_website,
        visit_bvl_store,
        other,
        tinsora_parentalsettings
    };

    static void Describe(engine::Schema<AppAnalyticsManager>& schema);

    /// The one way to the service. With the setting "analytics.logOnly" the event is only logged.
    static void SendCustomEvent(const std::string& eventName, const engine::Analytics::Parameters& parameters);

    static void SendEvent_AppStart(const std::string& appName);
    static void SendEvent_AppStart(Constants::Apps::CurrentAppName app);
    static void SendEvent_AppQuit(const std::string& appName, AppState state);
    static void SendEvent_AppQuit(Constants::Apps::CurrentAppName app, AppState state);
    static void SendEvent_UserSession(float totalTime);
    /// Reports the time spent in the scene that was left for this one.
    static void SendEvent_SceneStart(const std::string& sceneName);

    static const std::string& GetCurrentLevelName();
    static void SendEvent_LevelStart(const std::string& levelName, bool sendLastLevelFinished, bool lastLevelWasQuit);
    static void SendEvent_LevelComplete();
    static void SendEvent_LevelComplete(const std::string& levelName);
    /// The level stays the current one.
    static void SendEvent_LevelQuit(const std::string& reason);
    static void SendEvent_LevelQuit(const std::string& levelName, const std::string& reason);
    static void SendEvent_LevelRoundsPlayedCurrentLevel(int rounds, float duration);
    static void SendEvent_LevelRoundsPlayed(const std::string& levelName, int rounds, float duration);

    static void StartActionWithTime(const std::string& actionName);
    static void SendEvent_ActionComplete(const std::string& actionName, const std::string& levelName, bool logTime);
    static void SendEvent_ActionComplete(const std::string& actionName, bool logTime);
    static void SendEvent_ActionCompleteCurrent(bool logTime);
    static void SendEvent_ActionCompleteCurrentWithTime();

    /// What the next `SendEvent_TestPassed` reports.
    static void SetTestPassedResult(VerifTestResult result);
    static void SendEvent_TestPassed(int retries, TestType testType);
    static void SendEvent_TestPassedWithResult(int retries, TestType testType, VerifTestResult result);

    static void SendEvent_ButtonClicked(const std::string& buttonName);
    static void SendEvent_ScreenVisit(const std::string& name, float time, AppState state);
    static void SendEvent_VideoWatched(int screenWatchID, const std::string& scaleCode, float time, float ratio);
    static void SendException(const std::string& exceptionCode, bool isFatal);

    /// Read afresh from the remote settings every time.
    static std::string CurrentAbTestNameAndSegment();
    static void UpdateRemoteSettings();
    static void ForceUpdateRemoteSettings();

private:
    void OnStart() override;
    void OnUpdate() override;

    bool m_sendEditorDictionaryLogs = true;
    float m_timeSinceSaved = 0.0f;
};

namespace AnalyticsHelper::Helper {

void AddAbTestData(engine::Analytics::Parameters& parameters);

}  // namespace AnalyticsHelper::Helper
}  // namespace PW

namespace MinigameCookingAnalytics {

enum class IngredientPlaced { on_pot, on_chef, outside, other };

void SendEvent_IngredientSelected(const std::string& ingredientId, bool draggingIngredient,
                                  IngredientPlaced placedResult);

}  // namespace MinigameCookingAnalytics
