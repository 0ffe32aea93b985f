#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/analytics/MobileAnalytics.h"
#include "framework/Singleton.h"

namespace SL {

/// How a timed event ended.
enum class LogEventCallback { Return = 0, Finished = 1, Exit_Game = 0 };

namespace Managers {

struct EventWithTimer {
    explicit EventWithTimer(std::string name) : eventName(std::move(name)) {}

    std::string eventName;
    float timer = 0.0f;  ///< Seconds.
    bool paused = false;

    void SetPaused(bool isPaused) { paused = isPaused; }
    void UpdateTimer(float deltaTime) { timer += paused ? 0.0f : deltaTime; }
    float GetTime() const { return timer; }
};

/// Times the road level, the game mode, the minigame and short events on the road, and reports each as it ends.
class GaManagerStonelay : public Singleton<GaManagerStonelay> {
public:
    std::optional<EventWithTimer> currentRoadLevelEvent;
    std::optional<EventWithTimer> currentGameModeEvent;
    std::optional<EventWithTimer> currentMinigameEvent;
    /// Short events on the road, which all end with the level or the mode.
    std::vector<std::shared_ptr<EventWithTimer>> deletableTimers;

    /// Only an event on the deletable list runs, and can be ended by name.
    static std::shared_ptr<EventWithTimer> StartEventInRoad(const std::string& name, bool addToDeletableList);
    static void EndEventInRoad(const std::string& name, bool removeFromList);

    /// `callbackLog` says how the previous level ended.
    static void StartRoadLevel(const std::string& nameOfNewLevel, LogEventCallback callbackLog);
    static void EndRoadLevel(LogEventCallback callbackLog, bool logAsInt);
    /// `callbackLog` says how the previous mode ended.
    static void StartRoadMode(bool isCity, LogEventCallback callbackLog);
    static void EndRoadMode(LogEventCallback callbackLog, bool logAsInt);
    static void StartMinigameLevel(const std::string& minigameName, bool pauseRoadLevel);
    static void EndMinigameLevel(LogEventCallback callbackType, bool logAsInt);

    static void LogSelectedObject(const std::string& sceneName, const std::string& objectName);

    // These three were for the web tracker, which is switched off.
    static bool TrackerInit();
    static void SetCurrentScreen(const std::string& /*screenName*/, ScreenTypeStonelay) { TrackerInit(); }
    static void LogTrackerEvent(const std::string& /*action*/, const std::string& /*label*/, int /*value*/) {
        TrackerInit();
    }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnDestroy() override;

    void EndDeletableEvents();
};

}  // namespace Managers
}  // namespace SL
