#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

/// A lock of the open file itself, not of its name, so that it goes with the last handle to it.
int Lock(int handle) {
    int result = 0;
    do {
        result = flock(handle, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

FolderLock::State Unlockable(const std::filesystem::path& folder, int reason) {
    Log::Warning("{} cannot be locked ({}), so another game on it could undo what this one saves", folder.string(),
                 std::strerror(reason));
    return FolderLock::State::NotLockable;
}

}  // namespace

FolderLock FolderLock::Take(const std::filesystem::path& folder) {
    Files::MakeFolder(folder);
    return TakeFile(folder, O_CREAT, /*isLogged=*/true);
}

FolderLock FolderLock::TakeExisting(const std::filesystem::path& folder) {
    return TakeFile(folder, 0, /*isLogged=*/false);
}

FolderLock FolderLock::TakeFile(const std::filesystem::path& folder, int creation, bool isLogged) {
    const auto unlockable = [&](int reason) {
        return FolderLock(isLogged ? Unlockable(folder, reason) : State::NotLockable, -1);
    };
    // Not handed to programs that this one starts, which would hold the folder after it ends.
    const int handle = open((folder / kFileName).c_str(), O_RDONLY | O_CLOEXEC | creation, Files::kFileMode);
    if (handle < 0) return unlockable(errno);
    const int failure = Lock(handle);
    if (failure == 0) return {State::Held, handle};
    close(handle);
    if (failure == EWOULDBLOCK) return {State::TakenElsewhere, -1};
    return unlockable(failure);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : m_state(other.m_state), m_handle(std::exchange(other.m_handle, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(m_state, other.m_state);
    std::swap(m_handle, other.m_handle);
    return *this;
}

// Closing lets go. An explicit unlock would let go for a child forked with the handle too.
FolderLock::~FolderLock() {
    if (m_handle >= 0) close(m_handle);
}

}  // namespace engine
