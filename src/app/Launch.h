#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "engine/math/Vector.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/RunFolder.h"

/// What the game and the play-through tool share in getting started.
namespace app {

inline const std::string kName = "stonelay";

/// From "1280x720".
std::optional<glm::ivec2> ParseSize(const std::string& text);

/// Where this run keeps its saves and caches.
class DataFolder {
public:
    /// The folder asked for, made when missing. One that can be read but not written, as a locked-down machine keeps a
    /// parent's settings, is played from as it is, and the log says in one line that nothing new is saved. When there
    /// is none, or it cannot be made or read, the log says so in one line, and the run keeps what it needs in a new
    /// folder of its own among the temporary files, which goes when it ends: nothing is saved, and nothing is written
    /// where the game was started. When no such folder can be made either, the run plays from a folder where nothing
    /// is nor can be, after logging why, and writes nothing.
    static DataFolder Choose(const std::optional<std::filesystem::path>& wanted);

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return m_path; }
    /// False for a folder that is played from as it is.
    bool IsWritable() const { return m_kind == Kind::Saved || m_kind == Kind::Own; }
    /// Takes the folder for this run, before anything there is read or written, as `ClaimDataFolder` does. False, after
    /// logging why, when another game plays with it.
    bool Claim();
    /// Once the run has ended: lets go of the folder, and removes one of the run's own.
    void Leave();

private:
    enum class Kind {
        Saved,
        Kept,  ///< Read, and never written.
        Own,   ///< Made for this run alone, and removed at its end.
        None,  ///< Nothing can be read there, and nothing is written.
    };

    DataFolder(std::filesystem::path path, Kind kind) : m_path(std::move(path)), m_kind(kind) {}
    explicit DataFolder(engine::RunFolder own) : m_path(own.Path()), m_kind(Kind::Own), m_own(std::move(own)) {}

    std::filesystem::path m_path;
    Kind m_kind;
    std::optional<engine::RunFolder> m_own;
    std::optional<engine::FolderLock> m_lock;
};

/// Removes the folders of their own that runs without a data folder left among the temporary files when they were
/// killed, and none that a run still plays with, on a thread of its own, so that the start goes on meanwhile. Whatever
/// is left when the thread ends with the run goes at a later start.
std::jthread ClearFoldersOfKilledRuns();

/// Takes the data folder for this run, before anything there is read or written, and clears what a killed run's writes
/// left unfinished in the folders that the game writes. A folder that was made for a run and is chosen since is a data
/// folder from then on, which no start clears. Nothing, after logging why, when another game plays with it,
/// since the two would undo each other's saves. A folder that cannot be locked is played with all the same.
std::optional<engine::FolderLock> ClaimDataFolder(const std::filesystem::path& folder);

/// Starts the game in the running engine. With a `firstScene`, that opens in place of the main menu.
/// Returns false, after logging why, when the game cannot start.
bool Launch(const std::string& firstScene = {});

}  // namespace app
