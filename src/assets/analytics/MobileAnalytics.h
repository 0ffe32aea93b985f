#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Service.h"

namespace SL {

enum class ScreenTypeStonelay { Menu, Game, Others };

/// One parameter of an event: a number or a text.
struct Parameter {
    Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, std::string text) : name(std::move(name)), valueString(std::move(text)) {}

    std::string name;
    double value = 0.0;
    std::string valueString;
};

/// Where a mobile-analytics service would be called. The game has none, so all of this goes nowhere.
namespace MobileAnalytics {

struct Screen {
    std::string name;
};
inline std::string& currentAnalyticsScreen() {
    return engine::Service<Screen>().name;
}

inline engine::Routine SceneManagerAnalyticsInit() {
    co_await engine::NextFrame();
}
inline void InitializeAnalytics() {}
inline void SetAnalyticsCollectionEnabled(bool /*isEnabled*/) {}
inline void LogEvent(std::string_view /*name*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/, int /*parameterValue*/) {}
inline void LogEvent(std::string_view /*name*/, std::string_view /*parameterName*/,
                     std::string_view /*parameterValue*/) {}
inline void LogEvent(std::string_view /*name*/, std::initializer_list<Parameter> /*parameters*/) {}
inline void SetCurrentScreen(std::string_view /*screenName*/, std::string_view /*screenType*/) {}
inline void SetUserProperty(std::string_view /*property*/, std::string_view /*value*/) {}
inline void LogClickGoodFeedback() {}
inline void LogRedirectGoodFeedback() {}
inline void LogClickBadFeedback() {}

}  // namespace MobileAnalytics
}  // namespace SL
