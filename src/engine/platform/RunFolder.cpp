#include "engine/platform/RunFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/OpenFolder.h"
#include "engine/platform/WrittenFolders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Put in a run's folder once the run holds the folder's lock, and kept until all else has gone.
constexpr const char* kMark = ".made-for-one-run";
constexpr std::string_view kMarkText = "Made for one run of the program alone, and removed once that run has ended.\n";
constexpr mode_t kFileMode = 0666;  ///< Narrowed by the umask, as any program's files are.

/// `mkdtemp` draws six of these.
constexpr std::string_view kUniqueCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kUniqueLength = 6;

fs::path TemporaryFiles() {
    std::error_code failure;
    fs::path folder = fs::temp_directory_path(failure);
    return failure || !folder.is_absolute() ? fs::path("/tmp") : folder;
}

bool IsRunFolderName(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kUniqueLength) return false;
    return name.substr(prefix.size()).find_first_not_of(kUniqueCharacters) == std::string_view::npos;
}

std::string Named(const fs::path& relative, int failure) {
    return fmt::format("{}: {}", relative.string(), std::strerror(failure));
}

bool HasMark(const OpenFolder& folder) {
    struct stat status {};
    return fstatat(folder.Handle(), kMark, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

bool WriteMark(const fs::path& folder) {
    const int file = open((folder / kMark).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (file < 0) return false;
    const bool isWritten = write(file, kMarkText.data(), kMarkText.size()) == static_cast<ssize_t>(kMarkText.size());
    return close(file) == 0 && isWritten;
}

/// A folder, named as inside a run's folder, that the program writes files in.
bool IsWritten(const fs::path& relative) {
    return std::ranges::count(Files::WrittenFolders(), relative) > 0;
}

/// Whether the folder is one that the program writes files in, or lies on the way to one.
bool LeadsToWritten(const fs::path& relative) {
    return std::ranges::any_of(Files::WrittenFolders(), [&](const fs::path& written) {
        return std::mismatch(relative.begin(), relative.end(), written.begin(), written.end()).first == relative.end();
    });
}

/// The first of what the folder holds, named from the run's folder as `relative` is, that the program never puts
/// there: anything but a file in a folder that it writes, and the folders on the way to those.
std::optional<fs::path> FirstForeign(const OpenFolder& folder, const fs::path& relative) {
    std::optional<fs::path> foreign;
    const bool isWritten = IsWritten(relative);
    folder.List([&](const dirent& entry) {
        const fs::path inner = (relative / entry.d_name).lexically_normal();
        const unsigned char type = folder.TypeOf(entry);
        if (type == DT_REG && isWritten) return true;
        if (type != DT_DIR || !LeadsToWritten(inner)) {
            foreign = inner;
        } else if (const OpenFolder below(folder.Handle(), entry.d_name, /*isLinkFollowed=*/false); below) {
            foreign = FirstForeign(below, inner);
        }
        return !foreign;
    });
    return foreign;
}

/// Removes what the folder holds, deepest first, through no link and on no other file system, but the mark and the
/// lock of a run's folder itself. The first failure, named from the run's folder; nothing when all went, or when
/// `stop` was asked first.
std::optional<std::string> RemoveContents(const OpenFolder& folder, const fs::path& relative, dev_t device,
                                          const std::stop_token& stop) {
    std::vector<std::pair<std::string, unsigned char>> entries;
    if (!folder.List([&](const dirent& entry) {
            entries.emplace_back(entry.d_name, folder.TypeOf(entry));
            return true;
        })) {
        return Named(relative, errno);
    }
    const bool isTop = relative == ".";
    for (const auto& [name, type] : entries) {
        if (stop.stop_requested()) return std::nullopt;
        if (isTop && (name == kMark || name == FolderLock::kFileName)) continue;
        const fs::path inner = (relative / name).lexically_normal();
        if (type == DT_DIR) {
            const OpenFolder below(folder.Handle(), name.c_str(), /*isLinkFollowed=*/false);
            struct stat status {};
            if (!below || fstat(below.Handle(), &status) != 0) return Named(inner, errno);
            if (status.st_dev != device) return inner.string() + " is another file system";
            if (std::optional<std::string> failure = RemoveContents(below, inner, device, stop)) return failure;
        }
        if (unlinkat(folder.Handle(), name.c_str(), type == DT_DIR ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT) {
            return Named(inner, errno);
        }
    }
    return std::nullopt;
}

/// The folder named `name` in `parent` goes, the mark and the lock last, unless it holds what the program did not put
/// there. `leftBy` says whose it was for the log, as "was left by a run that was killed"; nothing at all is logged of
/// a folder that goes when it is empty.
void Clear(const OpenFolder& parent, const std::string& name, const OpenFolder& folder, const fs::path& shown,
           const std::stop_token& stop, std::string_view leftBy = {}) {
    if (const std::optional<fs::path> foreign = FirstForeign(folder, ".")) {
        unlinkat(folder.Handle(), kMark, 0);
        Log::Warning(
            "{} was made for one run alone, but holds {}, which this program did not put there, so it is left as it is",
            shown.string(), foreign->string());
        return;
    }
    struct stat status {};
    std::optional<std::string> failure =
        fstat(folder.Handle(), &status) == 0 ? RemoveContents(folder, ".", status.st_dev, stop) : Named(".", errno);
    if (stop.stop_requested()) return;
    // The lock's file before the mark, so that a folder holding only the mark is known as one whose removal stopped.
    for (const char* last : {FolderLock::kFileName, kMark}) {
        if (!failure && unlinkat(folder.Handle(), last, 0) != 0 && errno != ENOENT) failure = Named(last, errno);
    }
    if (!failure && unlinkat(parent.Handle(), name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        failure = Named(".", errno);
    }
    const std::string subject = leftBy.empty() ? shown.string() : fmt::format("{} {}, but", shown.string(), leftBy);
    if (failure) {
        Log::Warning("{} cannot be removed whole ({}), so what is left goes at a later start", subject, *failure);
    } else if (!leftBy.empty()) {
        Log::Info("Start", "{} {}, and goes", shown.string(), leftBy);
    }
}

bool HoldsOnlyTheMark(const OpenFolder& folder) {
    int others = 0;
    folder.List([&](const dirent& entry) {
        others += std::string_view(entry.d_name) != kMark;
        return others == 0;
    });
    return others == 0;
}

void ClearIfLeftBehind(const OpenFolder& temporary, const std::string& name, const fs::path& shown,
                       const std::stop_token& stop) {
    const OpenFolder folder(temporary.Handle(), name.c_str(), /*isLinkFollowed=*/false);
    struct stat status {};
    if (!folder || fstat(folder.Handle(), &status) != 0 || status.st_uid != geteuid() || !HasMark(folder)) return;
    // Its run holds the lock from before it put the mark there until it ends, however it ends.
    const FolderLock lock = FolderLock::TakeExisting(shown);
    const bool isStopped = lock.GetState() == FolderLock::State::NotLockable && HoldsOnlyTheMark(folder);
    if (lock.GetState() == FolderLock::State::Held || isStopped) {
        Clear(temporary, name, folder, shown, stop, "was left by a run that was killed");
    }
}

}  // namespace

std::optional<RunFolder> RunFolder::Make(const std::string& prefix, std::string* error) {
    std::string pattern = TemporaryFiles() / (prefix + std::string(kUniqueLength, 'X'));
    if (!mkdtemp(pattern.data())) {
        if (error) *error = std::strerror(errno);
        return std::nullopt;
    }
    FolderLock lock = FolderLock::Take(pattern);
    // Without the lock, a start could not tell the folder from one that a killed run left, so it is never marked and
    // stays when the run is killed.
    if (lock.GetState() == FolderLock::State::Held) WriteMark(pattern);
    return RunFolder(pattern, std::move(lock));
}

void RunFolder::ClearLeftBehind(const std::string& prefix, std::stop_token stop) {
    const fs::path temporary = TemporaryFiles();
    const OpenFolder folders(AT_FDCWD, temporary.c_str());
    // The bare names first, since the temporary files may hold a great many entries of other programs.
    std::vector<std::string> named;
    folders.List([&](const dirent& entry) {
        if (IsRunFolderName(entry.d_name, prefix)) named.emplace_back(entry.d_name);
        return !stop.stop_requested();
    });
    for (const std::string& name : named) {
        if (stop.stop_requested()) return;
        ClearIfLeftBehind(folders, name, temporary / name, stop);
    }
}

void RunFolder::Unmark(const fs::path& folder) {
    std::error_code ignored;
    fs::remove(folder / kMark, ignored);
}

void RunFolder::Remove() {
    if (m_path.empty()) return;
    const OpenFolder parent(AT_FDCWD, m_path.parent_path().c_str());
    const std::string name = m_path.filename();
    if (const OpenFolder folder(parent.Handle(), name.c_str(), /*isLinkFollowed=*/false); folder) {
        Clear(parent, name, folder, m_path, {});
    }
    m_path.clear();
}

}  // namespace engine
