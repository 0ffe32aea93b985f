#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/modular/GameEvent.h"
#include "framework/modular/Variables.h"

namespace PW {

/// Watches the connection for as long as it is active, measures its speed once, and publishes both in shared assets.
class NetworkMonitor : public engine::Component {
public:
    /// Also raised when the speed test has failed.
    engine::AssetRef<Modular::GameEvent> onBandwidthComputed;
    /// With `isInternetConnectionAvailable` these two are raised when it changes, else after every probe.
    engine::AssetRef<Modular::GameEvent> onInternetDetectionSuccess;
    engine::AssetRef<Modular::GameEvent> onInternetDetectionError;
    engine::AssetRef<Modular::BoolVariable> isInternetConnectionAvailable;
    engine::AssetRef<Modular::FloatVariable> bandwidthCapacity;  ///< KiB per second.
    engine::AssetRef<Modular::FloatVariable> downloadTimeTest;   ///< Seconds.
    /// The file of the speed test; the setting "urls.speedTest" when empty.
    std::string url;
    float checkInternetInterval = 1.0f;  ///< Seconds between two probes.

    static void Describe(engine::Schema<NetworkMonitor>& schema);

private:
    void OnWake() override;

    engine::Routine TestBandwidthCapacity();
    engine::Routine DetectInternetConnection();
    void PublishConnection(bool isAvailable);
};

}  // namespace PW
