#include "engine/platform/Device.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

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

/// The variable's value when it is a path from the root. The base-directory rules count any other as unset, since it
/// would lead somewhere else from each folder that the game is started in.
std::optional<std::filesystem::path> FromRoot(const char* variable) {
    if (!variable || *variable != '/') return std::nullopt;
    return std::filesystem::path(variable);
}

/// The user's home from the user database, for a program started without HOME, as by a service or `env -i`.
std::optional<std::filesystem::path> HomeOfUser() {
    constexpr std::size_t kFirstBufferSize = 16384;      ///< Bytes; enough for any usual entry.
    constexpr std::size_t kLargestBufferSize = 1 << 20;  ///< Bytes; no entry of a user needs more.
    const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(std::max(kFirstBufferSize, static_cast<std::size_t>(std::max(hint, 0L))));
    passwd entry{};
    passwd* found = nullptr;
    int failure = 0;
    while ((failure = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < kLargestBufferSize) {
        buffer.resize(buffer.size() * 2);
    }
    return failure == 0 && found ? FromRoot(found->pw_dir) : std::nullopt;
}

std::optional<std::filesystem::path> Home() {
    if (const std::optional<std::filesystem::path> home = FromRoot(std::getenv("HOME"))) return home;
    return HomeOfUser();
}

}  // namespace

std::filesystem::path DataFolder() {
    if (!HasDataFolder()) return {};
    return (std::filesystem::current_path() / Engine::Current().Options().dataFolder).lexically_normal();
}
bool HasDataFolder() {
    return !Engine::Current().Options().dataFolder.empty();
}
bool IsDataFolderWritable() {
    return HasDataFolder() && Engine::Current().Options().isDataFolderWritable;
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

std::optional<std::filesystem::path> DefaultDataFolder(const std::string& appName) {
    if (const std::optional<std::filesystem::path> data = FromRoot(std::getenv("XDG_DATA_HOME"))) {
        return *data / appName;
    }
    const std::optional<std::filesystem::path> home = Home();
    if (!home) return std::nullopt;
    return *home / ".local" / "share" / appName;
}

std::filesystem::path DefaultContentFolder(const std::string& appName) {
    // The build tells where the data lies from the program, so that the program finds it wherever it was installed.
    const std::filesystem::path data = TakePath(SDL_GetBasePath()) / DATA_FROM_PROGRAM;
    return std::filesystem::weakly_canonical(data / appName / "content");
}

}  // namespace engine::Device
