#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/math/Vector.h"
#include "engine/platform/FolderLock.h"

/// What the game and the play-through tool share in getting started.
namespace app {

inline const std::string kName = "stonelay";

/// From "1280x720".
std::optional<glm::ivec2> ParseSize(const std::string& text);

/// Where this run keeps its saves and caches, if anywhere.
class DataFolder {
public:
    /// The folder asked for, made when missing. One that can be read but not written, as a locked-down machine keeps a
    /// parent's settings, is played from as it is, and the log says in one line that nothing new is saved. When there
    /// is none, or it cannot be made or read, the log says so in one line, and the run plays without one: it reads
    /// nothing and writes nothing, anywhere, and keeps what it downloads only while it plays.
    static DataFolder Choose(const std::optional<std::filesystem::path>& wanted);

    /// Empty for a run without a data folder.
    std::filesystem::path Path() const;
    /// False for a folder that is played from as it is, and for none.
    bool IsWritable() const { return std::holds_alternative<Written>(m_place); }
    /// Takes a folder that is written for this run, before anything there is read or written, as `ClaimDataFolder`
    /// does. False, after logging why, when another game plays with it.
    bool Claim();
    /// Once the run has ended: lets go of the folder.
    void Leave();

private:
    struct Written {
        std::filesystem::path path;
        std::optional<engine::FolderLock> lock;  ///< From the claim to the leaving.
    };
    /// Read, and never written.
    struct Read {
        std::filesystem::path path;
    };
    /// Nothing is read, and nothing is written.
    struct Nowhere {};
    using Place = std::variant<Written, Read, Nowhere>;

    explicit DataFolder(Place place) : m_place(std::move(place)) {}

    Place m_place;
};

/// Takes the data folder for this run, before anything there is read or written, and clears what a killed run's writes
/// left unfinished in the folders that the game writes. Nothing, after logging why, when another game plays with it,
/// since the two would undo each other's saves. A folder that cannot be locked is played with all the same.
std::optional<engine::FolderLock> ClaimDataFolder(const std::filesystem::path& folder);

/// Starts the game in the running engine. With a `firstScene`, that opens in place of the main menu.
/// Returns false, after logging why, when the game cannot start.
bool Launch(const std::string& firstScene = {});

}  // namespace app
