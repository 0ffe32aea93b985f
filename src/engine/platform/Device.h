#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// What the game may ask about the device. It reports itself as an Android one, described by the settings.
namespace engine::Device {

/// Where saves and caches go, from the root. It may not exist yet. Empty in a run that has none, where the paths built
/// on it are relative: `Files` neither reads nor writes them, so that nothing is taken from or left where the game was
/// started.
std::filesystem::path DataFolder();
/// False for a run that plays without a data folder.
bool HasDataFolder();
/// False when what the data folder holds is read and nothing is written there, or when there is none.
bool IsDataFolderWritable();
std::filesystem::path ContentFolder();
/// Pixels per inch.
float Dpi();
std::string Model();
std::string OperatingSystem();
constexpr bool IsApple() {
    return false;
}
/// The package of the store that installed the game.
std::string InstallerName();
std::string PackageId();
std::string AppVersion();

/// Whether the screen may dim and lock while nobody touches it, as the system decides. It may until told otherwise.
bool ScreenMaySleep();
void SetScreenMaySleep(bool maySleep);

/// The desktop's place for this program's saves, by the base-directory rules: below `XDG_DATA_HOME` when that is a path
/// from the root, and below ".local/share" in the user's home otherwise. The home is `HOME`, or without it the one that
/// the user database gives. Nothing when no home is known. It may not exist yet.
std::optional<std::filesystem::path> DefaultDataFolder(const std::string& appName);
/// The content that was built or installed with this program, whatever the working folder.
std::filesystem::path DefaultContentFolder(const std::string& appName);

}  // namespace engine::Device
