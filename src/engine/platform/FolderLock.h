#pragma once

#include <filesystem>

namespace engine {

/// Keeps every other taker of a folder's lock out of it for as long as it lives. The system lets go of it when the
/// process ends, however it ends, so a killed program never locks the folder for good.
class FolderLock {
public:
    enum class State {
        Held,            ///< This process has the folder to itself.
        TakenElsewhere,  ///< Another process holds it, or another lock of this one.
        NotLockable,     ///< The folder or its file system allows no lock, which the log says; nothing is kept out.
    };

    /// The file in the folder that holds the lock, which is never removed while the folder is in use.
    static constexpr const char* kFileName = ".lock";

    /// Makes the folder when it is missing.
    static FolderLock Take(const std::filesystem::path& folder);
    /// Only where a taker has been before: a folder without the lock's file is `NotLockable`, and nothing is made or
    /// logged.
    static FolderLock TakeExisting(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    ~FolderLock();

    State GetState() const { return m_state; }

private:
    /// `creation` is O_CREAT or nothing.
    static FolderLock TakeFile(const std::filesystem::path& folder, int creation, bool isLogged);
    FolderLock(State state, int handle) : m_state(state), m_handle(handle) {}

    State m_state;
    int m_handle = -1;  ///< The open lock file, which holds the lock.
};

}  // namespace engine
