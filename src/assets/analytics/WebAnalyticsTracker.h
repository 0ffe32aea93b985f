#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

/// What a web-analytics service would be told. Nothing is sent anywhere.
class SilentTracker : public engine::Component {
public:
    std::string bundleVersion;

    static void Describe(engine::Schema<SilentTracker>& schema);

    void StartSession() {}
    virtual void LogEvent(std::string_view /*category*/, std::string_view /*action*/, std::string_view /*label*/,
                          std::int64_t /*value*/) {}
    void LogScreen(std::string_view /*screenName*/) {}
    void LogException(std::string_view /*exception*/, bool /*isFatal*/) {}
};

class FakeWebAnalyticsTracker : public SilentTracker {};

namespace PW {

/// The tracker that `GAManager` looks for. It answers each event with a notice that it is switched off.
class WebAnalyticsTracker : public SilentTracker {
public:
    void LogEvent(std::string_view category, std::string_view action, std::string_view label,
                  std::int64_t value) override;
};

}  // namespace PW

namespace DM {

/// Gives the tracker the build's version.
class AssignGABundleVersion : public engine::Component {
public:
    std::string bundleVersion;

    static void Describe(engine::Schema<AssignGABundleVersion>& schema);

private:
    void OnWake() override;
};

}  // namespace DM
