#pragma once

#include <string>

#include "framework/constants/Apps.h"

namespace PW::Constants::Store {

inline constexpr char kPlatformPrefix[] = "market://";

bool IsAmazonPlatform();
/// The app's page in the store that this game came from; the maker's site for an app without a package id.
std::string Link(Apps::CurrentAppName app);
inline std::string Stonelay() {
    return Link(Apps::CurrentAppName::Stonelay);
}
inline std::string Tinsora() {
    return Link(Apps::CurrentAppName::Tinsora);
}

/// From the settings; empty for an app that is in no store.
std::string PackageName(Apps::CurrentAppName app);

}  // namespace PW::Constants::Store

namespace SL::Constants::App {

inline bool kIsAmazonPlatform() {
    return PW::Constants::Store::IsAmazonPlatform();
}
std::string kGrumoPackageName();
std::string kWendelPackageName();
std::string kBlorvikcastPackageName();

}  // namespace SL::Constants::App
