/*
 * Counts loads and answers each request for an advert through a callback. Below loadsToShowAd,
 * onComplete is called; at it, the count restarts and InterstitialAd answers with onError. With
 * the default of 3, the third counted load brings that about.
 */
#include "assets/analytics/AdsManager.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(PW::AdsManager);
ENGINE_TYPE(AdsSpecialScaler);

namespace PW {

void AdsManager::Describe(Schema<AdsManager>& schema) {
    schema.Field("loadsToShowAd", &AdsManager::loadsToShowAd);
}

void AdsManager::AddLoadCount(const std::string&) {
    if (Instance()) ++Instance()->m_loadCount;
}

void AdsManager::TryShowAd(Done onComplete) {
    // The same callback serves for success and failure, so the caller carries on either way.
    TryShowAd(onComplete, nullptr, onComplete);
}

void AdsManager::TryShowAd(Done onComplete, Done onSkip, Done onError) {
    AdsManager* manager = Instance();
    if (!manager) return onError();

    Log::Info("Debug", "Ads: load count {}", manager->m_loadCount);
    if (manager->m_loadCount >= manager->loadsToShowAd) {
        manager->m_loadCount = 0;
        InterstitialAd(onComplete, onSkip, onError);
    } else if (onComplete) {
        onComplete();
    } else {
        Log::Error("Ads: no callback to call");
    }
}

}  // namespace PW

void AdsSpecialScaler::OnStart() {
    GetTransform().SetLocalScale(Vec3(1.0f));
    Destroy();
}
