#include "framework/constants/Urls.h"

#include "engine/content/Settings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"

using namespace engine;

namespace PW::Constants {

std::string LocalUrls::PersistentDataPath() {
    const std::string folder = Device::DataFolder().string() + "/Data/";
    Files::MakeFolder(folder);
    return folder;
}

std::string RemoteUrls::ContentServer() {
    return Settings::String("urls.contentServer");
}
std::string RemoteUrls::OnlineProbe() {
    return Settings::String("urls.onlineProbe");
}
std::string RemoteUrls::WebSite() {
    return Settings::String("urls.webSite");
}

}  // namespace PW::Constants
