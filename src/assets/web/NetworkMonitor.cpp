#include "assets/web/NetworkMonitor.h"

#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/net/WebRequest.h"
#include "framework/constants/Urls.h"

using namespace engine;

ENGINE_TYPE(PW::NetworkMonitor);

namespace PW {
namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNoAnswer = 0;
constexpr float kBytesPerKiB = 1024.0f;
/// Published in place of a measure that is missing, as the readers divide by it.
constexpr float kUnmeasured = 1.0f;

void Publish(const AssetRef<Modular::FloatVariable>& variable, float value) {
    if (variable) variable->SetRuntimeValue(value);
}

void Raise(const AssetRef<Modular::GameEvent>& event) {
    if (event) event->Raise();
}

}  // namespace

void NetworkMonitor::Describe(Schema<NetworkMonitor>& schema) {
    schema.Field("onBandwidthComputed", &NetworkMonitor::onBandwidthComputed)
        .Field("onInternetDetectionSuccess", &NetworkMonitor::onInternetDetectionSuccess)
        .Field("onInternetDetectionError", &NetworkMonitor::onInternetDetectionError)
        .Field("isInternetConnectionAvailable", &NetworkMonitor::isInternetConnectionAvailable)
        .Field("bandwidthCapacity", &NetworkMonitor::bandwidthCapacity)
        .Field("downloadTimeTest", &NetworkMonitor::downloadTimeTest)
        .Field("url", &NetworkMonitor::url)
        .Field("checkInternetInterval", &NetworkMonitor::checkInternetInterval);
}

void NetworkMonitor::OnWake() {
    Publish(downloadTimeTest, kUnmeasured);
    Start(TestBandwidthCapacity());
    Start(DetectInternetConnection());
}

Routine NetworkMonitor::TestBandwidthCapacity() {
    WebRequest request(url.empty() ? Settings::String("urls.speedTest") : url, {.allowsFiles = true});
    const float startTime = Time::Now();
    co_await request.Send();

    if (request.Succeeded()) {
        // No time passes while the game is frozen.
        const float seconds = std::max(Time::Now() - startTime, Time::kPhysicsStep);
        Publish(bandwidthCapacity, static_cast<float>(request.Body().size()) / kBytesPerKiB / seconds);
        Publish(downloadTimeTest, seconds);
    } else {
        Publish(bandwidthCapacity, kUnmeasured);
    }
    Raise(onBandwidthComputed);
}

Routine NetworkMonitor::DetectInternetConnection() {
    for (int lastStatus = -1;;) {
        WebRequest probe(Constants::RemoteUrls::OnlineProbe(), {.allowsFiles = true});
        co_await probe.Send();

        const int status = probe.Status();
        if (status != std::exchange(lastStatus, status)) Log::Info("Network", "Offline.Response Code: {}", status);
        if (status == kStatusOk || status == kStatusNoAnswer) PublishConnection(status == kStatusOk);
        co_await Seconds(checkInternetInterval);
    }
}

void NetworkMonitor::PublishConnection(bool isAvailable) {
    if (isInternetConnectionAvailable) {
        if (isInternetConnectionAvailable->RuntimeValue() == isAvailable) return;
        isInternetConnectionAvailable->SetRuntimeValue(isAvailable);
    }
    Raise(isAvailable ? onInternetDetectionSuccess : onInternetDetectionError);
}

}  // namespace PW
