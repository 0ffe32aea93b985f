/*
 * Supplies the writable data folder and the server addresses. The addresses come from the
 * settings, and those read through Address may point into the game's own folder by a placeholder.
 */
#include "framework/constants/Urls.h"

#include "engine/content/Settings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/WrittenFolders.h"

using namespace engine;

namespace PW::Constants {
namespace {

const Files::WrittenFolder kCaches(LocalUrls::kFolder);

/// Stands for the folder that holds the game's content and the sample server's files.
constexpr std::string_view kGameFolder = "{game}";

std::string Address(std::string_view setting) {
    std::string address = Settings::String(setting);
    if (const std::size_t at = address.find(kGameFolder); at != address.npos) {
        std::error_code unreadable;
        // Resolved first because parent_path only cuts off the last part of the text, which would
        // mislead with a path that ends in "..".
        const std::filesystem::path content = std::filesystem::weakly_canonical(Device::ContentFolder(), unreadable);
        // With content in /opt/game/content, "{game}/server" becomes "/opt/game/server". Only the
        // first placeholder is replaced.
        address.replace(at, kGameFolder.size(), content.parent_path().string());
    }
    return address;
}

}  // namespace

std::string LocalUrls::PersistentDataPath() {
    // Ends in a slash because callers append names directly.
    const std::string folder = (Device::DataFolder() / LocalUrls::kFolder).string() + "/";
    Files::MakeFolder(folder);
    return folder;
}

std::string RemoteUrls::ContentServer() {
    return Address("urls.contentServer");
}
std::string RemoteUrls::Popups() {
    const std::string address = Address("urls.popups");
    return address.empty() ? Bundles() + "popups.json" : address;
}
std::string RemoteUrls::OnlineProbe() {
    return Address("urls.onlineProbe");
}
std::string RemoteUrls::WebSite() {
    return Settings::String("urls.webSite");
}

}  // namespace PW::Constants
