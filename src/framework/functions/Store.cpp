/*
 * Looks up store and campaign links in the localized text table. Each key joins an app constant, a
 * kind and a platform, so the news suffix ends in "-UTM-NEWS-ANDROID" off Amazon. The store page
 * must also start with a known scheme, while the suffixes are returned unchecked.
 */
#include "framework/functions/Store.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "framework/constants/Store.h"
#include "framework/constants/Urls.h"

using namespace engine;

namespace PW::Functions::Store {
namespace {

std::string LinkText(std::string_view kind) {
    const char* platform = Constants::Store::IsAmazonPlatform() ? "AMAZON" : "ANDROID";
    const std::string key = fmt::format("{}-{}-{}", Constants::Apps::Stonelay, kind, platform);
    if (Localization::Has(key)) return Localization::Get(key);
    Log::Error("UTM localized key could not be found");
    return {};
}

/// The table can be replaced by a download, so its links are trusted no further than a server's.
bool IsPageLink(std::string_view link) {
    return link.starts_with("http://") || link.starts_with("https://") || link.starts_with("market://") ||
           link.starts_with("amzn://");
}

}  // namespace

std::string GetCurrentAppStoreLink() {
    const std::string link = LinkText("STORE");
    return IsPageLink(link) ? link : std::string();
}

std::string GetNewsUTM() {
    return LinkText("UTM-NEWS");
}
std::string GetRatingsUTM() {
    return LinkText("UTM-RATING");
}

std::string GetRatingLink() {
    const std::string link = GetCurrentAppStoreLink();
    // The empty string stands both for a missing key and for a refused scheme, so either one leads
    // to the web site, without the suffix.
    return link.empty() ? Constants::RemoteUrls::WebSite() : link + GetRatingsUTM();
}

}  // namespace PW::Functions::Store
