/*
 * Follows which screen is shown and turns screen changes, clicks and user data into events of
 * category, action, label and value for the tracker. Scene signals and content both lead to
 * ChangeScreen, which keeps the current, last, scene and counted screens apart. When the counted
 * screen changes, except on the way into loading, it calls LogScreenTime and tells the listeners.
 * OnAwake finds the tracker, and OnStart then opens the session and connects the scene and
 * language signals. Events logged while there is no instance with a tracker are dropped, not kept
 * for later.
 */
#include "assets/analytics/GAManager.h"

#include "assets/analytics/WebAnalyticsTracker.h"
#include "engine/core/Core.h"
#include "engine/locale/Localization.h"
#include "framework/data/DataManager.h"
#include "framework/functions/TextUtility.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

ENGINE_TYPE(PW::GAManager);

namespace PW {
namespace {

using enum ScreenType;
using Listener = Interfaces::IScreenAnalyticsLogger;

struct TrackerState {
    std::string bundleVersion;
    Signal<> onTrackerInitialized;
};

// A range test on the enum, so it depends on the order of ScreenType: a value inserted between
// these two would count as filling the scene.
bool FillsScene(ScreenType screen) {
    return screen >= main_menu_screen && screen <= minigame_screen;
}

// Screens left out here do not interrupt the count: while one is open, the clock runs on for the
// counted screen beneath it.
bool IsCounted(ScreenType screen) {
    return FillsScene(screen) || screen == for_parents_screen || screen == other_games_screen ||
           screen == loading_screen;
}

}  // namespace

void GAManager::Describe(Schema<GAManager>& schema) {
    schema.Field("tracker", &GAManager::tracker).Field("logListeners", &GAManager::logListeners);
}

std::string& GAManager::bundleVersion() {
    return Service<TrackerState>().bundleVersion;
}

Signal<>& GAManager::OnTrackerInitialized() {
    return Service<TrackerState>().onTrackerInitialized;
}

// Walks a copy of the list, because a listener may add or remove listeners while it is being told,
// which would invalidate the iteration. Empty references are skipped.
template <class Method, class... Args>
void GAManager::TellListeners(Method method, const Args&... args) const {
    for (const Ref<Listener>& listener : std::vector(m_loggers)) {
        if (listener) (listener.Get()->*method)(args...);
    }
}

void GAManager::OnAwake() {
    FindTracker();
    // The version is copied once, here, so it must be set before this object awakes to reach the
    // tracker this way.
    if (tracker) tracker->bundleVersion = bundleVersion();
}

void GAManager::OnStart() {
    // A second instance stops here; otherwise it would connect to the same signals and log the
    // language again.
    if (Instance() != this) return;
    if (tracker) tracker->StartSession();
    // Runs before the state below is settled, so a screen set by a handler becomes the scene's
    // first screen, with its clock at zero.
    OnTrackerInitialized().Invoke();

    m_sceneScreen = m_currentScreen;
    m_currentScreenTime = 0.0f;
    m_isFirstSceneLoadInGame = true;
    trackerInitialized = true;
    ScenesManager::OnBeforeSceneUnloaded().Add(this, &GAManager::OnBeforeSceneUnloaded);
    ScenesManager::OnSceneLoaded().Add(this, &GAManager::OnSceneLoaded);
    Localization::Changed().Add(this, &GAManager::OnLocalize);

    LogSystemLanguage();
    if (tracker) LogUserData();
}

void GAManager::OnUpdate() {
    m_currentScreenTime += Time::Delta();
    if (!std::exchange(logListeners, false)) return;
    for (Listener* listener : m_loggers) {
        // The cast gives null for an emptied reference as well as for a listener that is no
        // SceneMember, so both are passed over.
        if (const auto* member = dynamic_cast<SceneMember*>(listener)) Log::Info("Analytics", "{}", member->Name());
    }
}

void GAManager::OnBeforeSceneUnloaded(const std::string& sceneName) {
    // The listeners come first, so that they still find the old screen as the current one.
    TellListeners(&Listener::BeforeSceneLoadedLogs, sceneName);
    ChangeScreen(loading_screen);
}

void GAManager::OnSceneLoaded(const std::string& sceneName) {
    TellListeners(&Listener::OnSceneLoadedSetCurrentScenePlusLogs, sceneName);
}

void GAManager::FindTracker() {
    if (!tracker) tracker = GetInChildren<WebAnalyticsTracker>();
}

WebAnalyticsTracker* GAManager::Tracker() {
    Init().FindTracker();
    // Still null when the instance has no tracker set and none among its children.
    return Instance()->tracker;
}

// Without an instance the call is put off to the singleton's signal and then made again. The count
// keeps a listener from being entered, and so told, twice.
void GAManager::AddListener(Listener* listener) {
    if (!Instance()) {
        OnInitializedSingleton().Add(dynamic_cast<Object*>(listener), [listener] { AddListener(listener); });
    } else if (std::ranges::count(Instance()->m_loggers, listener, &Ref<Listener>::Get) == 0) {
        Instance()->m_loggers.emplace_back(listener);
    }
}

void GAManager::RemoveListener(Listener* listener) {
    if (Instance()) std::erase_if(Instance()->m_loggers, [listener](Listener* other) { return other == listener; });
}

void GAManager::SetCurrentScreen(ScreenType screen) {
    if (!TrackerInit()) return;
    // The change comes before the announcement, so listeners that ask for CurrentScreen get the
    // new one. Setting the same screen again is announced too.
    Instance()->ChangeScreen(screen);
    Instance()->TellListeners(&Listener::OnCurrentScreenChanged, screen);
}

void GAManager::SetCurrentScreenSameAsSceneScreen() {
    if (Instance()) Instance()->ChangeScreen(Instance()->m_sceneScreen);
}

void GAManager::SetCurrentScreenSameAsScene() {
    if (!TrackerInit()) return;
    for (const Listener* listener : m_loggers) {
        if (listener) Log::Info("NotImplemented", "Listeners are not told of the scene's screen");
    }
}

void GAManager::ResetPanelTime() {
    if (TrackerInit()) Instance()->m_currentScreenTime = 0.0f;
}

std::string_view GAManager::GetIsGameOrPanelFromScreenType(ScreenType screen) {
    // Depends on the enum's order: everything up to minigame_screen is a game screen, as are the
    // three named values, and the rest are panels. LogScreenTime picks its category and labels by
    // this.
    const bool isGame =
        screen <= minigame_screen || screen == Null || screen == loading_screen || screen == other_screen;
    return isGame ? kGame : kPanels;
}

// Last and current screen change on every call, the scene's screen only for one that fills the
// scene, the counted one only for a different counted screen. Opening for_parents_screen over
// main_menu_screen moves the count to the panel and passes main_menu_screen to LogScreenTime,
// while the scene's screen stays the main menu.
void GAManager::ChangeScreen(ScreenType screen) {
    m_lastScreen = std::exchange(m_currentScreen, screen);
    if (FillsScene(screen)) m_sceneScreen = screen;
    if (!IsCounted(screen) || screen == m_countedScreen) return;

    const ScreenType left = std::exchange(m_countedScreen, screen);
    if (screen == loading_screen) return;
    LogScreenTime(left);
    TellListeners(&Listener::LogCurrentScreen);
}

void GAManager::LogScreenTime(ScreenType screen) {
    if (!TrackerInit()) return;
    // The exchange clears the flag, so the first call after OnStart logs nothing, and neither does
    // leaving the splash screen.
    const bool isFirst = std::exchange(m_isFirstSceneLoadInGame, false);
    if (isFirst || m_lastScreen == splash_screen) return;

    // Taking the time also sets the clock to zero for the screen being entered. 12.6 seconds are
    // logged as 13.
    const int seconds = RoundToInt(std::exchange(m_currentScreenTime, 0.0f));
    if (GetIsGameOrPanelFromScreenType(screen) == kGame) {
        LogCustomEvent(kGame, EnumName(screen), "time_screen", seconds);
    } else {
        // A panel gets two events: one for its total, one split by the scene's screen. For a panel
        // closed over the main menu the second label is time_screen_main_menu_screen.
        LogCustomEvent(kPanels, EnumName(screen), "time_screen_all", seconds);
        LogCustomEvent(kPanels, EnumName(screen), fmt::format("time_screen_{}", EnumName(m_sceneScreen)), seconds);
    }
}

void GAManager::LogStartEvent(const std::string& actionName, bool isPanel, bool useScreenName) {
    if (!TrackerInit() || actionName.empty()) return;
    Instance()->TellListeners(&Listener::LogStartEvent, actionName, isPanel, useScreenName);
}

void GAManager::LogReturnEvent(const std::string& actionName, bool isPanel, bool useScreenName) {
    if (!TrackerInit() || actionName.empty()) return;
    Instance()->TellListeners(&Listener::LogReturnEvent, actionName, isPanel, useScreenName);
}

void GAManager::LogCustomEvent(std::string_view category, std::string_view action, std::string_view label,
                               std::int64_t value) {
    if (TrackerInit()) Instance()->tracker->LogEvent(category, action, label, value);
}

void GAManager::LogPanelEvent(std::string_view panel, std::string_view label) {
    // LogCustomEvent checks this too, but the second label reads the instance before that call is
    // made.
    if (!TrackerInit()) return;
    LogCustomEvent(kPanels, panel, fmt::format("{}_all", label));
    LogCustomEvent(kPanels, panel, fmt::format("{}_{}", label, EnumName(Instance()->m_countedScreen)));
}

void GAManager::LogForParentsClick(const std::string& clickType) {
    LogCustomEvent(kPanels, "forparents", "click_" + clickType);
}

void GAManager::LogOtherGamesClick(const std::string& productId) {
    LogCustomEvent(kPanels, "othergames", "click_" + productId);
}

void GAManager::LogOtherGamesRedirection(const std::string& productId) {
    LogCustomEvent(kPanels, "othergames", "redirect_" + productId);
}

void GAManager::LogCalculatorEvent(const std::string& eventName) {
    LogPanelEvent("calculator", eventName);
}

void GAManager::LogLikeEvent(const std::string& actionName) {
    LogPanelEvent("like", actionName);
}

void GAManager::LogSystemLanguage() {
    LogCustomEvent("system", "language", Functions::StringUtility::ToLower(LanguageName(Localization::Selected())));
}

void GAManager::LogAgeFromUserInfo() {
    if (const UserData* user = DataManager::UserInfo())
        LogCustomEvent("user_session", "age", std::to_string(user->Age()));
}

void GAManager::LogGenderFromUserInfo() {
    if (const UserData* user = DataManager::UserInfo())
        LogCustomEvent("user_session", "gender", UserData::GenreName(user->Gender()));
}

// Age and gender wait for the user's answer: they are logged at once if it has been given,
// otherwise when OnAnswered fires.
void GAManager::LogUserData() {
    UserData* user = DataManager::UserInfo();
    if (!user) return;
    // Captures nothing and asks DataManager again, so the pointer fetched above need not last
    // until the answer comes.
    const auto log = [] {
        LogAgeFromUserInfo();
        LogGenderFromUserInfo();
        Log::Info("Analytics", "Logged User Info. Age: {}", DataManager::UserInfo()->Age());
    };
    user->Answered() ? log() : user->OnAnswered.Add(this, log);
}

void GAManager::LogException(const std::string& exception, bool isFatal) {
    if (TrackerInit()) Instance()->tracker->LogException(exception, isFatal);
}

}  // namespace PW
