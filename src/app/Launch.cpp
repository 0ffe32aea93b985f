/*
 * Settles where a run keeps its data, keeps a second run out of that folder, and opens the first
 * scene. Choose tries the folder once and fixes one of three places, on which the other methods
 * then branch. The lock lives inside the chosen place, so the DataFolder has to last until the
 * final save, and Leave comes after it.
 */
#include "app/Launch.h"

#include <sstream>

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderAccess.h"
#include "engine/platform/WrittenFolders.h"

using namespace engine;

namespace app {

DataFolder DataFolder::Choose(const std::optional<std::filesystem::path>& wanted) {
    std::string reason;
    // Whether this worked shows in the access check below, which also gives the reason for the
    // log.
    if (wanted) Files::MakeFolder(*wanted);
    const Files::Access access = wanted ? Files::FolderAccess(*wanted, &reason) : Files::Access::None;
    if (access == Files::Access::ReadAndWrite) return DataFolder(Written{*wanted, std::nullopt});
    if (access == Files::Access::Read) {
        Log::Warning(
            "The data folder {} cannot be written ({}), so the saved settings are used and nothing new is saved",
            wanted->string(), reason);
        return DataFolder(Read{*wanted});
    }
    const std::string fault = wanted ? fmt::format("The data folder {} cannot be used ({})", wanted->string(), reason)
                                     : "No data folder can be had, since no home is known";
    Log::Warning("{}, so nothing is saved, and what this run downloads is kept only while it plays", fault);
    return DataFolder(Nowhere{});
}

std::filesystem::path DataFolder::Path() const {
    if (const Written* written = std::get_if<Written>(&m_place)) return written->path;
    if (const Read* read = std::get_if<Read>(&m_place)) return read->path;
    return {};
}

bool DataFolder::Claim() {
    // A folder that is not written undoes nobody's saves.
    Written* written = std::get_if<Written>(&m_place);
    if (!written) return true;
    written->lock = ClaimDataFolder(written->path);
    // A folder that cannot be locked still counts as claimed; only one held elsewhere gives false.
    return written->lock.has_value();
}

void DataFolder::Leave() {
    if (Written* written = std::get_if<Written>(&m_place)) written->lock.reset();
}

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    glm::ivec2 size;
    char cross = 0;
    std::istringstream stream(text);
    // Reading the last number must reach the end of the text: 1280x720 passes, while 1280x720p
    // stops at the p and is refused.
    const bool isWellFormed = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    // Clamping alters a size with a side outside 1 to 8192, so 0x720 becomes 1x720, differs and is
    // refused.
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
            Files::ClearUnfinished(folder);
            break;
        // Without the lock another run may be writing here, so unfinished files are left alone.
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
        // Set before the load, since the scene loaded below is the same whatever was asked for.
        Settings::Set("firstScene", firstScene);
    }
    return Scenes::Load("ScenesManager") != nullptr;
}

}  // namespace app
