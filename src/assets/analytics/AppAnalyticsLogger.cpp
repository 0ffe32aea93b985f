/*
 * Passes level and action events from a scene component on to the static methods of
 * AppAnalyticsManager. Describe registers the fields and methods by name, which is how data can
 * set the one and call the other. The component does no timing or bookkeeping of its own here.
 */
#include "assets/analytics/AppAnalyticsLogger.h"

#include "assets/analytics/AppAnalyticsManager.h"
#include "engine/core/Core.h"

using PW::AppAnalyticsManager;

ENGINE_TYPE(AppAnalyticsLogger);

void AppAnalyticsLogger::Describe(engine::Schema<AppAnalyticsLogger>& schema) {
    using Plain = void (AppAnalyticsLogger::*)();
    using Named = void (AppAnalyticsLogger::*)(const std::string&);
    // The casts to Named and Plain choose between overloads, as a bare method pointer would be
    // ambiguous. The two forms of LogLevelComplete need different action names to be told apart.
    schema.Field("levelName", &AppAnalyticsLogger::levelName)
        .Field("logLevelOnStart", &AppAnalyticsLogger::logLevelOnStart)
        .Action("LogLevelStart", Named{&AppAnalyticsLogger::LogLevelStart})
        .Action("LogLevelComplete", Plain{&AppAnalyticsLogger::LogLevelComplete})
        .Action("LogNamedLevelComplete", Named{&AppAnalyticsLogger::LogLevelComplete})
        .Action("LogLevelQuit", &AppAnalyticsLogger::LogLevelQuit)
        .Action("LogLevelQuitByBackButton", &AppAnalyticsLogger::LogLevelQuitByBackButton)
        .Action("StartActionWithTime", &AppAnalyticsLogger::StartActionWithTime)
        .Action("LogCurrentActionComplete", &AppAnalyticsLogger::LogCurrentActionComplete);
}

void AppAnalyticsLogger::OnStart() {
    // Unlike the LogLevelStart action, this also asks for the previous level's finish to be sent,
    // marked as a quit.
    if (logLevelOnStart) LogLevelStart(levelName, /*sendLastLevelFinished=*/true, /*lastLevelWasQuit=*/true);
}

void AppAnalyticsLogger::LogLevelStart(const std::string& name) {
    LogLevelStart(name, /*sendLastLevelFinished=*/false, /*lastLevelWasQuit=*/true);
}

void AppAnalyticsLogger::LogLevelStart(const std::string& name, bool sendLastLevelFinished, bool lastLevelWasQuit) {
    AppAnalyticsManager::SendEvent_LevelStart(name, sendLastLevelFinished, lastLevelWasQuit);
}

void AppAnalyticsLogger::LogLevelComplete() {
    AppAnalyticsManager::SendEvent_LevelComplete();
}

void AppAnalyticsLogger::LogLevelComplete(const std::string& name) {
    AppAnalyticsManager::SendEvent_LevelComplete(name);
}

void AppAnalyticsLogger::LogLevelQuit(const std::string& reason) {
    AppAnalyticsManager::SendEvent_LevelQuit(reason);
}

void AppAnalyticsLogger::LogLevelQuitByBackButton() {
    LogLevelQuit("back_button");
}

void AppAnalyticsLogger::StartActionWithTime(const std::string& actionName) {
    AppAnalyticsManager::StartActionWithTime(actionName);
}

void AppAnalyticsLogger::LogCurrentActionComplete() {
    // Gives no action name, unlike the start, so which action ends is up to the manager.
    AppAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
}
