/*
 * Builds the address of an app's page from its package id and the store that installed this game.
 */
#include "framework/constants/Store.h"

#include "engine/content/Settings.h"
#include "engine/platform/Device.h"
#include "framework/constants/Urls.h"

using namespace engine;
using PW::Constants::Apps::CurrentAppName;

namespace PW::Constants::Store {
namespace {

constexpr char kAmazonInstaller[] = "com.amazon.venezia";
// Percent-encoded, with %3D for = and %26 for &, so that the whole campaign text stays one
// referrer parameter.
constexpr char kStonelayReferrer[] =
    "&referrer=utm_source%3DBlorvikcast%26utm_medium%3DOtherGames%26utm_term%3DApp%26utm_content%3DStonelay"
    "%26utm_campaign%3DOtherGames";

}  // namespace

bool IsAmazonPlatform() {
    return Device::InstallerName() == kAmazonInstaller;
}

std::string PackageName(CurrentAppName app) {
    // The running game asks the device for its own id; another app's comes from a setting such as
    // "packages.Tinsora".
    if (app == CurrentAppName::Stonelay) return Device::PackageId();
    return Settings::String("packages." + Apps::GetAppCodeAsString(app));
}

std::string Link(CurrentAppName app) {
    const std::string package = PackageName(app);
    // Comes before the store is chosen, since either store address would otherwise end in an empty
    // id.
    if (package.empty()) return RemoteUrls::WebSite();
    if (IsAmazonPlatform()) return "amzn://apps/android?p=" + package;
    return kPlatformPrefix + ("details?id=" + package) + (app == CurrentAppName::Stonelay ? kStonelayReferrer : "");
}

}  // namespace PW::Constants::Store

namespace SL::Constants::App {

using PW::Constants::Store::PackageName;

std::string kGrumoPackageName() {
    return PackageName(CurrentAppName::Stonelay);
}
std::string kWendelPackageName() {
    return PackageName(CurrentAppName::Wendel);
}
std::string kBlorvikcastPackageName() {
    return PackageName(CurrentAppName::Blorvikcast);
}

}  // namespace SL::Constants::App
