#include "engine/platform/Links.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"

namespace engine::Links {
namespace {

constexpr std::string_view kAllowedSchemes[] = {"http", "https", "mailto", "market", "amzn"};

struct State {
    std::function<void(const std::string&)> receiver;
};

}  // namespace

bool IsAllowed(const std::string& link) {
    return std::ranges::count(kAllowedSchemes, Url::Scheme(link)) > 0;
}

bool Open(const std::string& link) {
    const std::string escaped = Url::EscapeIllegal(link);
    if (!IsAllowed(link)) {
        Log::Warning("Refused to open the link \"{}\"", escaped);
        return false;
    }

    if (const auto& receiver = Service<State>().receiver) {
        receiver(escaped);
    } else if (Engine::Current().Options().usesDevices && SDL_OpenURL(escaped.c_str()) != 0) {
        Log::Warning("Could not open the link \"{}\": {}", escaped, SDL_GetError());
        return false;
    }
    return true;
}

void Intercept(std::function<void(const std::string&)> receiver) {
    Service<State>().receiver = std::move(receiver);
}

}  // namespace engine::Links
