/*
 * Reads values from the settings and announces a requested update through a signal at the start of
 * a frame; reading does not wait for an update.
 */
#include "engine/net/RemoteSettings.h"

#include <utility>

#include "engine/content/Settings.h"
#include "engine/core/Service.h"

namespace engine::RemoteSettings {
namespace {

struct Updater : System {
    Signal<> completed;
    bool isRequested = false;
    bool wasUpdated = false;

    SystemOrder Order() const override { return SystemOrder::Web; }

    void OnFrameBegin() override {
        // Cleared before the signal, so a listener may ask again for the next frame. Several
        // requests before one frame give one signal.
        if (!std::exchange(isRequested, false)) return;
        wasUpdated = true;
        completed.Invoke();
    }
};

}  // namespace

std::string String(std::string_view key, std::string_view fallback) {
    return Settings::String("remote." + std::string(key), fallback);
}

void Update() {
    Service<Updater>().isRequested = true;
}

bool WasUpdated() {
    return Service<Updater>().wasUpdated;
}

Signal<>& Completed() {
    return Service<Updater>().completed;
}

}  // namespace engine::RemoteSettings
