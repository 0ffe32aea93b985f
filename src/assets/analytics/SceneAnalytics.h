#pragma once

#include <string>

#include "assets/analytics/MobileAnalytics.h"
#include "engine/core/Component.h"

namespace SL {

/// Reports its scene's screen when it starts.
class SetAnalyticsScene : public engine::Component {
public:
    std::string screenName = "menu";
    ScreenTypeStonelay screenType = ScreenTypeStonelay::Menu;

    static void Describe(engine::Schema<SetAnalyticsScene>& schema);

private:
    void OnStart() override;
};

/// Reports each click of its object's button.
class LogAnalyticsClick : public engine::Component {
public:
    std::string message = "click";

    static void Describe(engine::Schema<LogAnalyticsClick>& schema);

private:
    void OnStart() override;
};

/// Gives the buttons of the other games an action that reports their click.
class LogOtherGamesAnalyticsClick : public engine::Component {
public:
    static void Describe(engine::Schema<LogOtherGamesAnalyticsClick>& schema);

    void LogAnalyticsClick(const std::string& message) { MobileAnalytics::LogEvent(message); }
};

}  // namespace SL
