#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/Json.h"

/// Events go to the log and nowhere else: nothing about a child leaves the device.
namespace engine::Analytics {

using Parameters = Json::Members;

enum class Result { Ok, AnalyticsDisabled, InvalidData };

/// Refuses a nameless event, and every event when the setting "analytics.enabled" is false.
Result Send(std::string_view name, const Parameters& parameters);

/// "level_start => level_name: road, ab_test: none"
std::string Describe(std::string_view name, const Parameters& parameters);

/// For the rest of the run, `observer` sees each event that was accepted.
void Observe(std::function<void(std::string_view name, const Json& parameters)> observer);

}  // namespace engine::Analytics
