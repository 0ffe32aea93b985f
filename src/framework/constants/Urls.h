#pragma once

#include <string>

namespace PW::Constants::LocalUrls {
/// The folder of cached downloads and seen ids, in the data folder.
inline constexpr char kFolder[] = "Data";
/// That folder's path, with a closing slash. It is made when missing.
std::string PersistentDataPath();
}  // namespace PW::Constants::LocalUrls

/// From the settings. Folders end with a slash.
namespace PW::Constants::RemoteUrls {

std::string ContentServer();
/// The server's folder for this generation of the maker's apps.
inline std::string Bundles() {
    return ContentServer() + "blorvikland-bundles-v2/";
}
/// The description of the popup messages.
std::string Popups();
inline std::string NewsThumbnails() {
    return Bundles() + "News-Thumbnails/";
}
inline std::string PopupThumbnails() {
    return Bundles() + "Popup-Thumbnails/";
}
/// The page that is fetched to learn whether the device is online.
std::string OnlineProbe();
std::string WebSite();

}  // namespace PW::Constants::RemoteUrls
