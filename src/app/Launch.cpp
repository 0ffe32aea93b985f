#include "app/Launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

/// Why saves cannot go to the folder, which is made when missing; empty when they can.
std::string WhyUnusable(const fs::path& folder) {
    Files::MakeFolder(folder);
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return std::strerror(errno);
    if (!S_ISDIR(status.st_mode)) return "it is not a folder";
    if (access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
}

/// A new folder for this run alone, among the system's temporary files; an empty path, and the reason, when none can be
/// made.
fs::path MakeOwnFolder(std::string& reason) {
    std::error_code failure;
    fs::path temporary = fs::temp_directory_path(failure);
    if (failure || !temporary.is_absolute()) temporary = "/tmp";
    std::string pattern = temporary / (kName + "-XXXXXX");
    if (mkdtemp(pattern.data())) return pattern;
    reason = std::strerror(errno);
    return {};
}

}  // namespace

DataFolder DataFolder::Choose(const std::optional<fs::path>& wanted) {
    const std::string reason = wanted ? WhyUnusable(*wanted) : "";
    if (wanted && reason.empty()) return {*wanted, /*isOwn=*/false};
    const std::string fault = wanted ? fmt::format("The data folder {} cannot be used ({})", wanted->string(), reason)
                                     : "No data folder can be had, since no home is known";
    std::string ownFault;
    fs::path own = MakeOwnFolder(ownFault);
    if (own.empty()) {
        Log::Error("{}, nor can a folder for this run alone be made in the temporary files ({})", fault, ownFault);
    } else {
        Log::Warning("{}, so nothing is saved: this run keeps what it needs in {} until it ends", fault, own.string());
    }
    return {std::move(own), /*isOwn=*/true};
}

DataFolder::~DataFolder() {
    if (!m_isOwn || m_path.empty()) return;
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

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
