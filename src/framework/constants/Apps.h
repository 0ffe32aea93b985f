#pragma once

#include <string>
#include <string_view>

/// The maker's apps. An app's code starts its asset addresses and its keys in the text table.
namespace PW::Constants::Apps {

enum class CurrentAppName {
    Blorvikland,
    Skyvale,
    Deepmere,
    Wendel,
    Stonelay,
    Tinsora,
    Blorvikcast,
    Fernwhistle,
    Oddmoor,
    Plumtide,
    Quillbrook,
    Mossgarth,
    Larkspindle,
    Dunwhirl,
};

inline constexpr char Blorvikland[] = "Blorvikland";
inline constexpr char Skyvale[] = "Skyvale";
inline constexpr char Deepmere[] = "Deepmere";
inline constexpr char Stonelay[] = "Stonelay";
inline constexpr char Tinsora[] = "Tinsora";

bool HasRow(CurrentAppName app);
/// An app without a row counts as Blorvikland, here and below.
std::string GetAppCodeAsString(CurrentAppName app);
std::string GetShortAppCode(CurrentAppName app);
std::string GetShortAppCode(std::string_view code);

/// The code of the running app.
inline std::string AppBundlesCode() {
    return Stonelay;
}
inline bool IsBlorvikland() {
    return AppBundlesCode() == Blorvikland;
}
inline std::string GetAppID() {
    return {};
}

namespace Ads {
/// This game shows no adverts, and has no id with an advert service.
inline std::string GetAppID() {
    return "null";
}
}  // namespace Ads

}  // namespace PW::Constants::Apps

namespace PW::Constants::Blorvikland {
inline bool IsBVL() {
    return Apps::IsBlorvikland();
}
}  // namespace PW::Constants::Blorvikland

namespace PW::Constants::AssetAddresses {

inline constexpr char kTemplateExtension[] = ".template";
inline constexpr char kVectorExtension[] = ".svg";

/// Today, as dd-MM-yy.
std::string DateFolder();
inline std::string OnBoardingTemplate() {
    return Apps::AppBundlesCode() + "_onboarding";
}

}  // namespace PW::Constants::AssetAddresses
