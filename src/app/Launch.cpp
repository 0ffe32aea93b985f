#include "app/Launch.h"

#include <sstream>
#include <vector>

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "framework/constants/Urls.h"
#include "menus/online/NewsManager.h"

using namespace engine;

namespace app {
namespace {

namespace fs = std::filesystem;

/// The folders below the data folder that the game writes in, and so the only ones that its killed writes can leave
/// something in. Nothing else there is the game's.
std::vector<fs::path> WrittenFolders() {
    const fs::path caches = PW::Constants::LocalUrls::kFolder;
    return {caches, caches / PW::NewsManager::kFolder};
}

}  // namespace

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    glm::ivec2 size;
    char cross = 0;
    std::istringstream stream(text);
    const bool isWellFormed = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    return isWellFormed && size == glm::clamp(size, 1, kLongestSide) ? std::optional(size) : std::nullopt;
}

std::optional<FolderLock> ClaimDataFolder(const std::filesystem::path& folder) {
    FolderLock lock = FolderLock::Take(folder);
    switch (lock.GetState()) {
        case FolderLock::State::TakenElsewhere: {
            std::error_code ignored;
            Log::Error("Another Stonelay is playing with the data folder {}, so this one does not start",
                       std::filesystem::absolute(folder, ignored).lexically_normal().string());
            return std::nullopt;
        }
        case FolderLock::State::Held:
            // Nobody else writes here now, so what is unfinished was left by a run that was killed.
            Files::ClearUnfinished(folder, WrittenFolders());
            break;
        case FolderLock::State::NotLockable:
            break;
    }
    return lock;
}

bool Launch(const std::string& firstScene) {
    if (!firstScene.empty()) {
        if (!Scenes::Exists(firstScene)) {
            Log::Error("There is no scene '{}'", firstScene);
            return false;
        }
        Settings::Set("firstScene", firstScene);
    }
    return Scenes::Load("ScenesManager") != nullptr;
}

}  // namespace app
