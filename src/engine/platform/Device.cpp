#include "engine/platform/Device.h"

#include <SDL.h>

#include "engine/content/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Service.h"

namespace engine::Device {
namespace {

std::filesystem::path TakePath(char* text) {
    const std::filesystem::path path = text ? text : ".";
    SDL_free(text);
    return path;
}

struct Display {
    bool maySleep = true;
};

}  // namespace

std::filesystem::path DataFolder() {
    return (std::filesystem::current_path() / Engine::Current().Options().dataFolder).lexically_normal();
}
std::filesystem::path ContentFolder() {
    return Engine::Current().Options().contentFolder;
}
float Dpi() {
    return Settings::Float("device.dpi", 160.0f);
}
std::string Model() {
    return Settings::String("device.model");
}
std::string OperatingSystem() {
    return Settings::String("device.operatingSystem");
}
std::string InstallerName() {
    return Settings::String("device.installer");
}
std::string PackageId() {
    return Settings::String("app.packageId");
}
std::string AppVersion() {
    return Settings::String("app.version");
}

bool ScreenMaySleep() {
    return Service<Display>().maySleep;
}

void SetScreenMaySleep(bool maySleep) {
    Service<Display>().maySleep = maySleep;
    // Without a window there is no screen to keep awake.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

std::filesystem::path DefaultDataFolder(const std::string& appName) {
    return TakePath(SDL_GetPrefPath("", appName.c_str()));
}

std::filesystem::path DefaultContentFolder(const std::string& appName) {
    // The build tells where the data lies from the program, so that the program finds it wherever it was installed.
    const std::filesystem::path data = TakePath(SDL_GetBasePath()) / DATA_FROM_PROGRAM;
    return std::filesystem::weakly_canonical(data / appName / "content");
}

}  // namespace engine::Device
