#include "assets/web/WWWUtility.h"
#include "engine/core/Core.h"
#include "framework/constants/Urls.h"
#include "framework/data/DataManager.h"
#include "framework/debug/DebugManager.h"
#include "ui/UIManager.h"
#include "ui/popup/PopupPanelTools.h"

using namespace engine;

namespace PW::Functions::WWWUtility {
namespace {

constexpr const char* kFilter = "Network";
constexpr float kPollInterval = 2.0f;

/// Lives in the frame of the polling routine, so that an abandoned poll frees the way for the next.
struct Poll : Object {};

struct Polling {
    Ref<Poll> current;
};

WebRequest NewProbe() {
    return WebRequest(Constants::RemoteUrls::OnlineProbe(), {.allowsFiles = true});
}

void Trace(std::string_view line, const std::string& onScreen) {
    if (!DebugManager::logInternet()) return;
    Log::Info(kFilter, "{}", line);
    DebugManager::LogCanvas(onScreen);
}

void OpenNoInternetPanel(const Action& onPanelClose) {
    if (PopupPanelTools* popups = UIManager::PopupTools()) popups->OpenNoInternetPanel(onPanelClose);
}

}  // namespace

void GetOnlineConnection(bool openNoInternetPanel, Action callbackIfOnline, Action callbackIfNoInternet,
                         Action onPanelClose) {
    Log::Info(kFilter, "Checking online connection");
    DataManager::Init().Start(GetIfIsOnline(openNoInternetPanel, callbackIfOnline, callbackIfNoInternet, onPanelClose));
}

Routine GetIfIsOnline(bool openNoInternetPanel, Action callbackIfOnline, Action callbackIfNoInternet,
                      Action onPanelClose) {
    if (!DataManager::Instance() || !DataManager::Instance()->OfflineMode) {
        WebRequest probe = NewProbe();
        Trace("sending", "sending internet request");
        co_await probe.Send();
        Trace("sent", "finished internet request");

        if (probe.Result() == WebRequest::Outcome::NoAnswer) {
            Log::Info(kFilter, "{}", probe.Error());
            DebugManager::LogCanvas(probe.Error());
            if (openNoInternetPanel) OpenNoInternetPanel(onPanelClose);
            callbackIfNoInternet();
            co_return DataManager::SetIsOnline(false);
        }
    }
    DataManager::SetIsOnline(true);
    callbackIfOnline();
}

Task<bool> GetIsOnlineAsync(bool openNoInternetPanel) {
    WebRequest probe = NewProbe();
    co_await probe.Send();
    if (probe.Succeeded()) co_return true;

    Log::Info(kFilter, "www network error: {}", probe.Error());
    DataManager::SetIsOnline(false);
    if (openNoInternetPanel) OpenNoInternetPanel(nullptr);
    co_return false;
}

Routine CheckInternetConnectivity(Action onSuccess) {
    Ref<Poll>& current = Service<Polling>().current;
    if (current) co_return;
    Poll poll;
    current = &poll;

    const Action finish(&poll, [&current] { current = nullptr; });
    while (current == &poll) {
        co_await Seconds(kPollInterval);
        co_await GetIfIsOnline(/*openNoInternetPanel=*/false, finish);
    }
    onSuccess();
}

}  // namespace PW::Functions::WWWUtility
