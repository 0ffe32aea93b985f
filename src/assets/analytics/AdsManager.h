#pragma once

#include <string>

#include "framework/Singleton.h"

namespace PW {

/// The game shows no adverts: the manager removes itself, and every request is answered at once.
class AdsManager : public Singleton<AdsManager> {
public:
    enum class BannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CENTER };
    using Done = const engine::Callback<>&;

    int loadsToShowAd = 3;

    static void Describe(engine::Schema<AdsManager>& schema);

    static bool IsInitialized() { return true; }
    static void AddLoadCount(const std::string& sceneName);
    static void TryShowAd(Done onComplete);
    static void TryShowAd(Done onComplete, Done onSkip, Done onError);
    static void InterstitialAd(Done onComplete) { onComplete(); }
    static void InterstitialAd(Done /*onComplete*/, Done /*onSkip*/, Done onError) { onError(); }
    static void ShowBannerAd(const std::string& /*placementId*/, BannerPosition) {}
    static void BannerAd() {}
    static void HideBanner(bool /*destroy*/) {}

private:
    void OnAwake() override { Destroy(); }

    int m_loadCount = 0;
};

}  // namespace PW

/// Takes back the room that a layout left for a banner.
class AdsSpecialScaler : public engine::Component {
private:
    void OnStart() override;
};
