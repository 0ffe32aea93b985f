/*
 * Supplies trackers that accept analytics calls without sending them, and a component that copies
 * its version text into `GAManager` as it wakes.
 */
#include "assets/analytics/WebAnalyticsTracker.h"

#include "assets/analytics/GAManager.h"
#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(FakeWebAnalyticsTracker);
ENGINE_TYPE(PW::WebAnalyticsTracker);
ENGINE_TYPE(DM::AssignGABundleVersion);

void SilentTracker::Describe(Schema<SilentTracker>& schema) {
    schema.Field("bundleVersion", &SilentTracker::bundleVersion);
}

void PW::WebAnalyticsTracker::LogEvent(std::string_view, std::string_view, std::string_view, std::int64_t) {
    Log::Info("Analytics", "Web analytics logs are disabled");
}

void DM::AssignGABundleVersion::Describe(Schema<AssignGABundleVersion>& schema) {
    schema.Field("bundleVersion", &AssignGABundleVersion::bundleVersion);
}

// The value is shared, so with several of these components the last to wake decides it.
void DM::AssignGABundleVersion::OnWake() {
    PW::GAManager::bundleVersion() = bundleVersion;
}
