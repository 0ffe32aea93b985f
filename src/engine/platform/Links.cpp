/*
 * Lets a link out only when its scheme is on a fixed list, then hands its escaped form to the
 * receiver that Intercept set or, without one, to the desktop's opener.
 */
#include "engine/platform/Links.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/platform/Process.h"

namespace engine::Links {
namespace {

constexpr std::string_view kAllowedSchemes[] = {"http", "https", "mailto", "market", "amzn"};
/// The desktop's own way to open a link in the program that the person chose for it.
constexpr const char* kOpener = "xdg-open";

struct State {
    std::function<void(const std::string&)> receiver;
};

}  // namespace

bool IsAllowed(const std::string& link) {
    return std::ranges::count(kAllowedSchemes, Url::Scheme(link)) > 0;
}

bool Open(const std::string& link) {
    // Escaped before the check, so that the log line of a refused link gets this form too.
    const std::string escaped = Url::EscapeIllegal(link);
    if (!IsAllowed(link)) {
        Log::Warning("Refused to open the link \"{}\"", escaped);
        return false;
    }

    // Comes before the device check, so a receiver gets links even in a run without devices.
    if (const auto& receiver = Service<State>().receiver) {
        receiver(escaped);
        return true;
    }
    // Nothing is opened here, yet the caller sees success.
    if (!Engine::Current().Options().usesDevices) return true;
    if (const std::error_code error = Process::Start({kOpener, escaped})) {
        Log::Warning("Could not open the link \"{}\": {} could not start: {}", escaped, kOpener, error.message());
        return false;
    }
    // Says that the opener started, not that it showed anything.
    return true;
}

// Replaces any earlier receiver; an empty function sends links to the device again.
void Intercept(std::function<void(const std::string&)> receiver) {
    Service<State>().receiver = std::move(receiver);
}

}  // namespace engine::Links
