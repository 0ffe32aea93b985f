#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/analytics/ScreenType.h"
#include "framework/Singleton.h"

namespace PW {

class WebAnalyticsTracker;

namespace Interfaces {

/// Follows the screen changes that `GAManager` sees.
class IScreenAnalyticsLogger {
public:
    virtual void LogCurrentScreen() = 0;
    virtual void OnCurrentScreenChanged(ScreenType screen) = 0;
    virtual void LogStartEvent(const std::string& actionName, bool isPanel, bool useScreenName) = 0;
    virtual void LogReturnEvent(const std::string& actionName, bool isPanel, bool useScreenName) = 0;
    virtual void OnSceneLoadedSetCurrentScenePlusLogs(const std::string& sceneName) = 0;
    virtual void BeforeSceneLoadedLogs(const std::string& sceneName) = 0;

protected:
    virtual ~IScreenAnalyticsLogger() = default;
};

}  // namespace Interfaces

/// Knows which screen is being looked at and for how long, and tells its tracker.
/// The static calls do nothing unless a scene holds an instance with a tracker.
class GAManager : public Singleton<GAManager> {
public:
    static constexpr std::string_view kGame = "game";
    static constexpr std::string_view kPanels = "panels";

    /// Found among the children when not set.
    engine::Ref<WebAnalyticsTracker> tracker;
    /// Set it to have the listeners logged once.
    bool logListeners = false;
    bool trackerInitialized = false;

    static void Describe(engine::Schema<GAManager>& schema);

    static std::string& bundleVersion();
    static engine::Signal<>& OnTrackerInitialized();
    /// Makes the manager when there is none.
    static WebAnalyticsTracker* Tracker();
    static bool TrackerInit() { return Instance() && Instance()->tracker; }

    static void AddListener(Interfaces::IScreenAnalyticsLogger* listener);
    static void RemoveListener(Interfaces::IScreenAnalyticsLogger* listener);

    static void SetCurrentScreen(ScreenType screen);
    /// For a panel that closes.
    static void SetCurrentScreenSameAsSceneScreen();
    static void ResetPanelTime();
    static std::string_view GetIsGameOrPanelFromScreenType(ScreenType screen);

    ScreenType CurrentScreen() const { return m_currentScreen; }
    /// Like `SetCurrentScreen`, but needs no tracker and does not announce the new screen.
    void ChangeScreen(ScreenType screen);
    ScreenType LastScreen() const { return m_lastScreen; }
    /// The screen of the scene, under any panel.
    ScreenType CurrentSceneScreen() const { return m_sceneScreen; }
    /// The screen that time is being counted for.
    ScreenType CurrentScreenForLogs() const { return m_countedScreen; }
    float GetCurrentScreenTime() const { return m_currentScreenTime; }
    void SetCurrentScreenSameAsScene();

    static void LogStartEvent(const std::string& actionName, bool isPanel, bool useScreenName);
    static void LogReturnEvent(const std::string& actionName, bool isPanel, bool useScreenName);
    static void LogCustomEvent(std::string_view category, std::string_view action, std::string_view label,
                               std::int64_t value = 0);
    static void LogForParentsClick(const std::string& clickType);
    static void LogOtherGamesClick(const std::string& productId);
    static void LogOtherGamesRedirection(const std::string& productId);
    static void LogCalculatorEvent(const std::string& eventName);
    static void LogLikeEvent(const std::string& actionName);
    static void LogSystemLanguage();
    static void LogAgeFromUserInfo();
    static void LogGenderFromUserInfo();
    static void LogException(const std::string& exception, bool isFatal);
    /// Levels are reported by AppAnalyticsManager.
    static void LogLevelStarted(const std::string& /*levelName*/) {}

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLocalize() { LogSystemLanguage(); }
    void OnBeforeSceneUnloaded(const std::string& sceneName);
    void OnSceneLoaded(const std::string& sceneName);

    void FindTracker();
    void LogUserData();
    void LogScreenTime(ScreenType screen);
    /// One event for all screens, and one for the counted screen.
    static void LogPanelEvent(std::string_view panel, std::string_view label);
    template <class Method, class... Args>
    void TellListeners(Method method, const Args&... args) const;

    std::vector<engine::Ref<Interfaces::IScreenAnalyticsLogger>> m_loggers;
    ScreenType m_currentScreen = ScreenType::splash_screen;
    ScreenType m_lastScreen = ScreenType::splash_screen;
    ScreenType m_sceneScreen = ScreenType::splash_screen;
    ScreenType m_countedScreen = ScreenType::splash_screen;
    float m_currentScreenTime = 0.0f;
    bool m_isFirstSceneLoadInGame = true;
};

}  // namespace PW
