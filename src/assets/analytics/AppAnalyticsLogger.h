/*
 * Declares a component whose settings are a level name and a start flag, and whose calls let
 * content report levels, quits and timed actions. The header depends on the engine's component
 * only, not on the analytics managers.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"

/// Lets content report levels and actions.
class AppAnalyticsLogger : public engine::Component {
public:
    std::string levelName = "Main_Menu";
    bool logLevelOnStart = false;

    static void Describe(engine::Schema<AppAnalyticsLogger>& schema);

    void LogLevelStart(const std::string& name);
    void LogLevelStart(const std::string& name, bool sendLastLevelFinished, bool lastLevelWasQuit);
    /// Without a name, the current level.
    void LogLevelComplete();
    void LogLevelComplete(const std::string& name);
    void LogLevelQuit(const std::string& reason);
    void LogLevelQuitByBackButton();
    void StartActionWithTime(const std::string& actionName);
    void LogCurrentActionComplete();

private:
    void OnStart() override;
};
