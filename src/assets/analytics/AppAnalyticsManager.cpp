/*
 * Turns calls about levels, actions, scenes and tests into named events with parameters. Most
 * senders go through SendWithAbTest, which appends the A/B test segment, and all of them end in
 * SendCustomEvent, which either logs the event or sends it. The current level and action, the
 * pending test result and the scene clock live in one shared Session rather than in the instance,
 * so the static senders can reach them. The instance drives the scene clock: it advances it on
 * each update, has it reported when another scene loads, and stores it every few seconds for the
 * next run.
 */
#include "assets/analytics/AppAnalyticsManager.h"

#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/net/RemoteSettings.h"
#include "engine/platform/Preferences.h"
#include "framework/constants/Scenes.h"
#include "framework/functions/TextUtility.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;
using PW::Functions::StringUtility::ToLower;

ENGINE_TYPE(PW::AppAnalyticsManager);

namespace PW {
namespace {

constexpr const char* kManagerScene = SL::Constants::Scenes::ScenesManager;
// This and the next are keys of the stored preferences. SendSceneTime spells the event's own names
// separately, so changing a key does not change the event, but a scene stored under the old key
// would no longer be found.
constexpr const char* kSceneNameKey = "scene_name";
constexpr const char* kSceneTimeKey = "scene_time";
constexpr float kSceneSaveInterval = 5.0f;
/// A pause that comes sooner is part of the launch.
constexpr float kEarliestQuit = 2.0f;

/// A name with the real time at which it began.
struct Timed {
    std::string name;
    // Zero until the first Restart, so a duration taken before then counts from the zero of the
    // clock.
    float startTime = 0.0f;

    // Name and start change together, so a duration cannot pair a new name with an old start. The
    // name arrives as a copy, so a caller may pass this object's own name, as SendEvent_LevelQuit
    // does.
    void Restart(std::string newName) { *this = {std::move(newName), Time::UnscaledNow()}; }
    /// To the hundredth of a second.
    float Duration() const { return Round((Time::UnscaledNow() - startTime) * 100.0f) / 100.0f; }
};

struct Session {
    Timed level;
    Timed action;
    AppAnalyticsManager::VerifTestResult testResult = AppAnalyticsManager::VerifTestResult::unknown;
    // Starts as Ok so that a failure of the very first event already counts as a change and is
    // logged.
    Analytics::Result lastEventResult = Analytics::Result::Ok;
    std::string lastScene;
    // Grows by Time::Delta in OnUpdate, unlike the level and the action, which are measured from a
    // start time. Without an instance it stands still.
    float sceneTimer = 0.0f;
};

Session& Current() {
    return Service<Session>();
}

// Takes the parameters by value because it appends to them. The segment is read at the moment of
// sending, so two events of one run can differ in it if the remote settings change in between.
void SendWithAbTest(const std::string& eventName, Analytics::Parameters parameters) {
    AnalyticsHelper::Helper::AddAbTestData(parameters);
    AppAnalyticsManager::SendCustomEvent(eventName, parameters);
}

void SendSceneTime(const std::string& sceneName, float time, const char* quitReason) {
    SendWithAbTest("scene_time", {{"scene_name", sceneName}, {"time", time}, {"quit_reason", quitReason}});
}

}  // namespace

void AppAnalyticsManager::Describe(Schema<AppAnalyticsManager>& schema) {
    schema.Field("sendEditorDictionaryLogs", &AppAnalyticsManager::m_sendEditorDictionaryLogs);
}

// The last scene is set before the handler is added, so the first scene to load finds the
// manager's scene as its predecessor and reports no time for it.
void AppAnalyticsManager::OnStart() {
    UpdateRemoteSettings();
    Current().lastScene = kManagerScene;
    ScenesManager::OnSceneLoaded().Add(this, &SendEvent_SceneStart);
    // What is stored here comes from an earlier run, since OnUpdate first saves after more than
    // five seconds. On a first run there is nothing stored and nothing is sent.
    if (Preferences::Has(kSceneNameKey)) {
        SendSceneTime(Preferences::GetString(kSceneNameKey), Preferences::GetFloat(kSceneTimeKey), "app_quit");
    }
}

// A run can end without notice, so its last scene is stored as it goes and reported by the next one. A count is not
// worth a write of its own: it goes to the disk with the next one.
void AppAnalyticsManager::OnUpdate() {
    Current().sceneTimer += Time::Delta();
    m_timeSinceSaved += Time::Delta();
    if (m_timeSinceSaved <= kSceneSaveInterval) return;

    // Name and time are written as a pair because OnStart reads them back as one event.
    Preferences::SetString(kSceneNameKey, Scenes::Active().Name(), Preferences::Saving::MayWait);
    Preferences::SetFloat(kSceneTimeKey, Current().sceneTimer, Preferences::Saving::MayWait);
    // Starts again from zero and drops the remainder: with updates of 2 seconds the sum goes 2, 4,
    // 6, the save comes at 6, and the next one is again three updates away.
    m_timeSinceSaved = 0.0f;
}

void AppAnalyticsManager::SendCustomEvent(const std::string& eventName, const Analytics::Parameters& parameters) {
    if (Settings::Bool("analytics.logOnly", false)) {
        // The switch is a field of the instance, so without one the event is logged without its
        // parameters.
        const bool showsParameters = Instance() && Instance()->m_sendEditorDictionaryLogs;
        Log::Info("Analytics", "{}", Analytics::Describe(eventName, showsParameters ? parameters : Json::Members()));
        return;
    }

    const Analytics::Result result = Analytics::Send(eventName, parameters);
    // The exchange stores the new result and hands back the one before, so only a step from Ok to
    // a failure is logged. For Ok, failure, failure, Ok, failure the error appears twice, which
    // keeps a lasting failure from filling the log.
    const Analytics::Result previous = std::exchange(Current().lastEventResult, result);
    if (result != Analytics::Result::Ok && previous == Analytics::Result::Ok) {
        Log::Error("The analytics event could not be sent: {}", EnumName(result));
    }
}

void AppAnalyticsManager::SendEvent_AppStart(const std::string& appName) {
    SendCustomEvent("app_start", {{"app_name", ToLower(appName)}});
}

void AppAnalyticsManager::SendEvent_AppStart(Constants::Apps::CurrentAppName app) {
    SendEvent_AppStart(Constants::Apps::GetAppCodeAsString(app));
}

void AppAnalyticsManager::SendEvent_AppQuit(const std::string& appName, AppState state) {
    // A call at 1.5 seconds is dropped, one at 2.0 seconds is sent.
    if (Time::UnscaledNow() < kEarliestQuit) return;
    SendWithAbTest("app_quit", {{"app_name", ToLower(appName)},
                                {"duration", Time::UnscaledNow()},
                                {"app_state", EnumName(state)},
                                {"level_name", GetCurrentLevelName()}});
}

void AppAnalyticsManager::SendEvent_AppQuit(Constants::Apps::CurrentAppName app, AppState state) {
    SendEvent_AppQuit(Constants::Apps::GetAppCodeAsString(app), state);
}

void AppAnalyticsManager::SendEvent_UserSession(float totalTime) {
    SendWithAbTest("user_session", {{"total_time", totalTime}});
}

// Without a ScenesManager nothing is sent, but name and clock are still renewed, so the next
// report covers this scene alone. The renewal has to come last, because the report needs the old
// values.
void AppAnalyticsManager::SendEvent_SceneStart(const std::string& sceneName) {
    Session& state = Current();
    if (ScenesManager::Instance()) {
        Log::Info("Analytics", "Scene Name: {}  // last scene: {}", sceneName, state.lastScene);
        if (!state.lastScene.empty() && state.lastScene != kManagerScene) {
            SendSceneTime(state.lastScene, state.sceneTimer, "completed");
        }
    }
    state.lastScene = sceneName;
    state.sceneTimer = 0.0f;
}

const std::string& AppAnalyticsManager::GetCurrentLevelName() {
    return Current().level.name;
}

void AppAnalyticsManager::SendEvent_LevelStart(const std::string& levelName, bool sendLastLevelFinished,
                                               bool lastLevelWasQuit) {
    if (levelName.empty()) return;
    // Copied before the old level is closed: levelName may refer to the current level's own name,
    // as GetCurrentLevelName returns it, and completing that level empties it.
    std::string name = ToLower(levelName);
    // Has to precede the Restart below, since both calls take the name and the duration of the
    // level still running. With no current level its name is empty and they send nothing.
    if (sendLastLevelFinished) lastLevelWasQuit ? SendEvent_LevelQuit("new_level_started") : SendEvent_LevelComplete();
    Current().level.Restart(std::move(name));
    SendWithAbTest("level_start", {{"level_name", GetCurrentLevelName()}});
}

void AppAnalyticsManager::SendEvent_LevelComplete() {
    SendEvent_LevelComplete(GetCurrentLevelName());
}

// The duration is that of the current level, whichever name is passed in.
void AppAnalyticsManager::SendEvent_LevelComplete(const std::string& levelName) {
    if (levelName.empty()) return;
    SendWithAbTest("level_complete", {{"level_name", ToLower(levelName)}, {"duration", Current().level.Duration()}});
    // Comes after the send because levelName may refer to the very name that is cleared here. With
    // the name empty, a second completion without a name sends nothing.
    Current().level.Restart({});
}

void AppAnalyticsManager::SendEvent_LevelQuit(const std::string& reason) {
    SendEvent_LevelQuit(GetCurrentLevelName(), reason);
}

void AppAnalyticsManager::SendEvent_LevelQuit(const std::string& levelName, const std::string& reason) {
    if (levelName.empty()) return;
    SendWithAbTest("level_quit", {{"level_name", ToLower(levelName)},
                                  {"duration", Current().level.Duration()},
                                  {"quit_reason", ToLower(reason)}});
    // Keeps the name but starts the clock anew. A quit after 30 seconds and a completion 20
    // seconds later report 30 and 20, not 30 and 50.
    Current().level.Restart(GetCurrentLevelName());
}

void AppAnalyticsManager::SendEvent_LevelRoundsPlayedCurrentLevel(int rounds, float duration) {
    SendEvent_LevelRoundsPlayed(GetCurrentLevelName(), rounds, duration);
}

// A negative number of rounds is sent as 0; the duration goes out as given.
void AppAnalyticsManager::SendEvent_LevelRoundsPlayed(const std::string& levelName, int rounds, float duration) {
    if (levelName.empty()) return;
    SendWithAbTest("level_rounds",
                   {{"level_name", ToLower(levelName)}, {"rounds", std::max(0, rounds)}, {"duration", duration}});
}

// Replaces an action still running without sending an event for it. The name keeps its case here
// and is lowered only when it is sent.
void AppAnalyticsManager::StartActionWithTime(const std::string& actionName) {
    Current().action.Restart(actionName);
}

// Without logTime the duration is still part of the event, as 0. The running action is cleared
// whatever name was completed, and only after the send, because actionName may refer to the stored
// name.
void AppAnalyticsManager::SendEvent_ActionComplete(const std::string& actionName, const std::string& levelName,
                                                   bool logTime) {
    if (actionName.empty()) return;
    SendWithAbTest("action_complete", {{"action_name", ToLower(actionName)},
                                       {"level_name", ToLower(levelName)},
                                       {"duration", logTime ? Current().action.Duration() : 0.0f}});
    Current().action.Restart({});
}

void AppAnalyticsManager::SendEvent_ActionComplete(const std::string& actionName, bool logTime) {
    SendEvent_ActionComplete(actionName, GetCurrentLevelName(), logTime);
}

void AppAnalyticsManager::SendEvent_ActionCompleteCurrent(bool logTime) {
    SendEvent_ActionComplete(Current().action.name, logTime);
}

void AppAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime() {
    SendEvent_ActionCompleteCurrent(true);
}

void AppAnalyticsManager::SetTestPassedResult(VerifTestResult result) {
    Current().testResult = result;
}

void AppAnalyticsManager::SendEvent_TestPassed(int retries, TestType testType) {
    // A result serves one event only. Taking it puts unknown back, so a later test with no result
    // set does not repeat the previous answer.
    const VerifTestResult result = std::exchange(Current().testResult, VerifTestResult::unknown);
    SendWithAbTest("test_passed", {{"level_name", GetCurrentLevelName()},
                                   {"test_type", EnumName(testType)},
                                   {"test_result", EnumName(result)},
                                   {"test_retries", retries}});
}

void AppAnalyticsManager::SendEvent_TestPassedWithResult(int retries, TestType testType, VerifTestResult result) {
    SetTestPassedResult(result);
    SendEvent_TestPassed(retries, testType);
}

void AppAnalyticsManager::SendEvent_ButtonClicked(const std::string& buttonName) {
    SendWithAbTest("button_clicked", {{"button_name", ToLower(buttonName)}, {"level_name", GetCurrentLevelName()}});
}

void AppAnalyticsManager::SendEvent_ScreenVisit(const std::string& name, float time, AppState state) {
    SendWithAbTest("screen_visit", {{"screen_name", ToLower(name)},
                                    {"level_name", GetCurrentLevelName()},
                                    {"duration", time},
                                    {"app_state", EnumName(state)}});
}

void AppAnalyticsManager::SendEvent_VideoWatched(int screenWatchID, const std::string& scaleCode, float time,
                                                 float ratio) {
    // Goes straight to SendCustomEvent, so like app_start it carries no A/B test segment.
    SendCustomEvent("video_watched",
                    {{"screenWatchID", screenWatchID}, {"scaleCode", scaleCode}, {"time", time}, {"ratio", ratio}});
}

void AppAnalyticsManager::SendException(const std::string& exceptionCode, bool isFatal) {
    SendWithAbTest("exception",
                   {{"exception_code", exceptionCode}, {"is_fatal", isFatal}, {"screen_name", GetCurrentLevelName()}});
}

std::string AppAnalyticsManager::CurrentAbTestNameAndSegment() {
    // The fallback gives events an ab_test value even when the remote settings hold none.
    return RemoteSettings::String("ab_test", "none");
}

void AppAnalyticsManager::UpdateRemoteSettings() {
    if (!RemoteSettings::WasUpdated()) ForceUpdateRemoteSettings();
}

void AppAnalyticsManager::ForceUpdateRemoteSettings() {
    RemoteSettings::Update();
}

void AnalyticsHelper::Helper::AddAbTestData(Analytics::Parameters& parameters) {
    parameters.emplace_back("ab_test", AppAnalyticsManager::CurrentAbTestNameAndSegment());
}

}  // namespace PW

void MinigameCookingAnalytics::SendEvent_IngredientSelected(const std::string& ingredientId, bool draggingIngredient,
                                                            IngredientPlaced placedResult) {
    // SendWithAbTest sits in an unnamed namespace inside PW, so this function can reach it only
    // from the same source file.
    PW::SendWithAbTest("cooking_ingredient_selected", {{"ingredient_id", ToLower(ingredientId)},
                                                       {"touch_type", draggingIngredient ? "drag" : "tap"},
                                                       {"placed", EnumName(placedResult)}});
}
