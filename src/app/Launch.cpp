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
namespace {

namespace fs = std::filesystem;

const std::string kOwnFolderPrefix = kName + "-";

/// Nothing can be below a file, so a run that plays from there reads nothing, and writes nothing, as in a folder that
/// is only read.
const fs::path kNowhere = "/dev/null";

}  // namespace

DataFolder DataFolder::Choose(const std::optional<fs::path>& wanted) {
    std::string reason;
    if (wanted) Files::MakeFolder(*wanted);
    const Files::Access access = wanted ? Files::FolderAccess(*wanted, &reason) : Files::Access::None;
    if (access == Files::Access::ReadAndWrite) return {*wanted, Kind::Saved};
    if (access == Files::Access::Read) {
        Log::Warning(
            "The data folder {} cannot be written ({}), so the saved settings are used and nothing new is saved",
            wanted->string(), reason);
        return {*wanted, Kind::Kept};
    }
    const std::string fault = wanted ? fmt::format("The data folder {} cannot be used ({})", wanted->string(), reason)
                                     : "No data folder can be had, since no home is known";
    std::string ownFault;
    std::optional<RunFolder> own = RunFolder::Make(kOwnFolderPrefix, &ownFault);
    if (!own) {
        Log::Warning("{}, nor can a folder for this run alone be made in the temporary files ({}), so nothing is saved",
                     fault, ownFault);
        return {kNowhere, Kind::None};
    }
    Log::Warning("{}, so nothing is saved: this run keeps what it needs in {} until it ends", fault,
                 own->Path().string());
    return DataFolder(std::move(*own));
}

DataFolder::~DataFolder() {
    Leave();
}

bool DataFolder::Claim() {
    // A folder of the run's own is held since it was made, and one that is not written undoes nobody's saves.
    if (m_kind != Kind::Saved) return true;
    m_lock = ClaimDataFolder(m_path);
    return m_lock.has_value();
}

void DataFolder::Leave() {
    m_lock.reset();
    if (m_own) m_own->Remove();
    m_own.reset();
}

std::jthread ClearFoldersOfKilledRuns() {
    return std::jthread([](std::stop_token stop) { RunFolder::ClearLeftBehind(kOwnFolderPrefix, std::move(stop)); });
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
            Files::ClearUnfinished(folder);
            RunFolder::Unmark(folder);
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
