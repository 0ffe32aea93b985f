#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

/// Values that a publisher may change without a new build. They come from the settings file's "remote" group.
namespace engine::RemoteSettings {

std::string String(std::string_view key, std::string_view fallback = {});

/// Asks for fresh values; `Completed` follows on a later frame.
void Update();
bool WasUpdated();
Signal<>& Completed();

}  // namespace engine::RemoteSettings
