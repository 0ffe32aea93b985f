/*
 * Writes accepted events to the log as one line of text, then hands them to the single observer
 * kept in the State service, before Send returns.
 */
#include "engine/net/Analytics.h"

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace engine::Analytics {
namespace {

struct State {
    std::function<void(std::string_view, const Json&)> observer;
};

std::string AsText(const Json& value) {
    // Write would put quotes around a string and escape it.
    if (value.IsString()) return value.AsString();
    // Going through float drops the digits that a widened float gains: 0.1f stored as a double
    // prints as 0.1.
    return value.IsNumber() && !value.IsInteger() ? fmt::format("{}", value.AsFloat()) : value.Write();
}

}  // namespace

Result Send(std::string_view name, const Parameters& parameters) {
    if (!Settings::Bool("analytics.enabled", true)) return Result::AnalyticsDisabled;
    if (name.empty()) return Result::InvalidData;

    Log::Info("Analytics", "{}", Describe(name, parameters));
    if (const auto& observer = Service<State>().observer) observer(name, parameters);
    return Result::Ok;
}

std::string Describe(std::string_view name, const Parameters& parameters) {
    std::string line = fmt::format("{} => ", name);
    std::string_view separator;
    for (const auto& [key, value] : parameters) {
        line += fmt::format("{}{}: {}", separator, key, AsText(value));
        separator = ", ";
    }
    return line;
}

void Observe(std::function<void(std::string_view, const Json&)> observer) {
    // Replaces the former observer; an empty function ends the observing.
    Service<State>().observer = std::move(observer);
}

}  // namespace engine::Analytics
