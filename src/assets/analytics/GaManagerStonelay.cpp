/*
 * Times road levels, road modes, minigames and single road events, and reports them in whole
 * seconds when they end. Three optional timers hold the current level, mode and minigame, and
 * deletableTimers holds the single events that StartEventInRoad was asked to list. OnUpdate
 * advances them all, and the three current ones end through EndEventByReference, which reports and
 * clears. Ending a level or a mode ends the listed events first, and OnDestroy reports what is
 * still running.
 */
#include "assets/analytics/GaManagerStonelay.h"

#include "engine/core/Core.h"
#include "framework/data/DataManager.h"

using namespace engine;

ENGINE_TYPE(SL::Managers::GaManagerStonelay);

namespace SL::Managers {
namespace {

constexpr const char* kFilter = "Analytics";
constexpr const char* kTime = "Time";
constexpr const char* kEnded = "Ended";

int WholeSeconds(const EventWithTimer& event) {
    return RoundToInt(event.GetTime());
}

void LogStarted(const std::string& name) {
    Log::Info(kFilter, "Event: {}_Started", name);
}

void LogTime(const EventWithTimer& event) {
    Log::Info(kFilter, "Event: {}_Time_{}", event.eventName, WholeSeconds(event));
}

/// Reports the timer, if there is one, and forgets it.
void EndEventByReference(std::optional<EventWithTimer>& event, LogEventCallback ending, bool logAsInt) {
    if (event && !event->eventName.empty()) {
        // The text knows two endings: anything but Finished becomes Exit_Game. With logAsInt the
        // enum's number is sent instead, which keeps the other endings apart, while the tracker's
        // label uses the text either way.
        const std::string endingText = ending == LogEventCallback::Finished ? "Finished" : "Exit_Game";
        const Parameter ended = logAsInt ? Parameter(kEnded, static_cast<int>(ending)) : Parameter(kEnded, endingText);
        MobileAnalytics::LogEvent(event->eventName, {Parameter(kTime, WholeSeconds(*event)), ended});
        GaManagerStonelay::LogTrackerEvent(event->eventName, "Ended_" + endingText, WholeSeconds(*event));
        LogTime(*event);
    }
    // A timer with an empty name is dropped here too, without a report.
    event.reset();
}

}  // namespace

// The language and the profile are meant for the web tracker, so only its notice is left of them.
void GaManagerStonelay::OnStart() {
    const auto logProfile = [] { TrackerInit(); };
    TrackerInit();
    if (UserData* user = PW::DataManager::UserInfo())
        user->Answered() ? logProfile() : user->OnAnswered.Add(this, logProfile);
}

void GaManagerStonelay::OnUpdate() {
    for (auto* event : {&currentRoadLevelEvent, &currentGameModeEvent, &currentMinigameEvent}) {
        if (*event && !(*event)->eventName.empty()) (*event)->UpdateTimer(Time::Delta());
    }
    for (const auto& event : deletableTimers) event->UpdateTimer(Time::Delta());
}

void GaManagerStonelay::OnPause(bool isPaused) {
    if (currentRoadLevelEvent) currentRoadLevelEvent->SetPaused(isPaused);
    if (currentGameModeEvent) currentGameModeEvent->SetPaused(isPaused);
    for (const auto& event : deletableTimers) event->SetPaused(isPaused);
}

void GaManagerStonelay::OnDestroy() {
    // What is still running is reported as a Return rather than lost. The minigame is the one sent
    // as text, so its ending reads Exit_Game.
    EndDeletableEvents();
    EndEventByReference(currentGameModeEvent, LogEventCallback::Return, /*logAsInt=*/true);
    EndEventByReference(currentRoadLevelEvent, LogEventCallback::Return, /*logAsInt=*/true);
    EndEventByReference(currentMinigameEvent, LogEventCallback::Return, /*logAsInt=*/false);
}

// The timer is shared between the caller and the list. OnUpdate, OnPause and the ending calls see
// only the listed ones, so with addToDeletableList false it is up to the caller to advance and
// report it.
std::shared_ptr<EventWithTimer> GaManagerStonelay::StartEventInRoad(const std::string& name, bool addToDeletableList) {
    GaManagerStonelay& manager = Init();
    auto event = std::make_shared<EventWithTimer>(name);
    if (addToDeletableList) manager.deletableTimers.push_back(event);
    LogStarted(name);
    return event;
}

void GaManagerStonelay::EndEventInRoad(const std::string& name, bool removeFromList) {
    auto& timers = Init().deletableTimers;
    if (name.empty()) return;
    // Finds the first timer with this name; of two with the same name, the one started earlier is
    // ended.
    const auto event = std::ranges::find(timers, name, &EventWithTimer::eventName);
    if (event == timers.end()) return Log::Warning("Event name not found, returning null");

    Log::Info(kFilter, "Event: timer for event is {}", WholeSeconds(**event));
    MobileAnalytics::LogEvent(name, kTime, WholeSeconds(**event));
    // Comes last because erasing invalidates the iterator used above. A timer left in the list
    // runs on and is reported again when the list is ended.
    if (removeFromList) timers.erase(event);
}

void GaManagerStonelay::EndDeletableEvents() {
    for (const auto& event : deletableTimers) {
        if (event->eventName.empty()) continue;
        MobileAnalytics::LogEvent(event->eventName, kTime, WholeSeconds(*event));
        LogTime(*event);
    }
    // Callers that still hold one of these timers keep a valid object, but OnUpdate no longer
    // advances it.
    deletableTimers.clear();
}

void GaManagerStonelay::StartRoadLevel(const std::string& nameOfNewLevel, LogEventCallback callbackLog) {
    GaManagerStonelay& manager = Init();
    // The old level must end before emplace, which would overwrite its timer unreported.
    // callbackLog therefore tells how the old level ended, not the new one.
    EndRoadLevel(callbackLog, /*logAsInt=*/true);
    manager.currentRoadLevelEvent.emplace(nameOfNewLevel);
}

void GaManagerStonelay::EndRoadLevel(LogEventCallback callbackLog, bool logAsInt) {
    // Uses Instance rather than Init, so ending a level does not create a manager just to find
    // nothing running.
    if (!Instance()) return;
    Instance()->EndDeletableEvents();
    EndEventByReference(Instance()->currentRoadLevelEvent, callbackLog, logAsInt);
}

void GaManagerStonelay::StartRoadMode(bool isCity, LogEventCallback callbackLog) {
    GaManagerStonelay& manager = Init();
    EndRoadMode(callbackLog, /*logAsInt=*/true);
    // As with levels, the old mode has been reported by now. emplace returns the new timer, so the
    // name logged is the one it holds.
    LogStarted(manager.currentGameModeEvent.emplace(isCity ? "game_mode_city" : "game_mode_road").eventName);
}

void GaManagerStonelay::EndRoadMode(LogEventCallback callbackLog, bool logAsInt) {
    if (!Instance()) return;
    Instance()->EndDeletableEvents();
    std::optional<EventWithTimer>& mode = Instance()->currentGameModeEvent;
    if (mode) Log::Info(kFilter, "Game mode time: {}", mode->GetTime());
    EndEventByReference(mode, callbackLog, logAsInt);
}

void GaManagerStonelay::StartMinigameLevel(const std::string& minigameName, bool pauseRoadLevel) {
    GaManagerStonelay& manager = Init();
    LogStarted(manager.currentMinigameEvent.emplace(minigameName).eventName);
    // Keeps the minigame out of the level's time until EndMinigameLevel lets the level run on: a
    // level of 60 seconds with 20 spent in the minigame counts 40.
    if (pauseRoadLevel && manager.currentRoadLevelEvent) manager.currentRoadLevelEvent->SetPaused(true);
}

void GaManagerStonelay::EndMinigameLevel(LogEventCallback callbackType, bool logAsInt) {
    GaManagerStonelay& manager = Init();
    // Without a minigame nothing changes, so a road level paused for another reason stays paused.
    if (!manager.currentMinigameEvent) return;
    EndEventByReference(manager.currentMinigameEvent, callbackType, logAsInt);
    if (manager.currentRoadLevelEvent) manager.currentRoadLevelEvent->SetPaused(false);
}

void GaManagerStonelay::LogSelectedObject(const std::string&, const std::string& objectName) {
    MobileAnalytics::LogEvent("selected_object", "object", objectName);
}

bool GaManagerStonelay::TrackerInit() {
    Log::Info("NotImplemented", "The web tracker is switched off");
    return false;
}

}  // namespace SL::Managers
