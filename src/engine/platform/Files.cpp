#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/OpenFolder.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxNameLength = 200;  ///< Leaves room for the marks below within the usual limit of 255.

// A write puts its new bytes in ".NAME.XXXXXX.stonelay-part" beside the file, with letters and digits drawn for that
// write alone, so that two writers of one file never write into each other's bytes. The mark is the game's own, so
// that clearing what a killed write left takes no file that anybody else named.
constexpr std::string_view kUnfinishedPrefix = ".";
constexpr std::string_view kUnfinishedSuffix = ".stonelay-part";
constexpr std::string_view kUniqueCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kUniqueLength = 6;
constexpr int kMostUniqueTries = 100;  ///< A name taken that often is no bad luck: the folder is full of them.

constexpr const char* kAsideSuffix = ".unreadable";
constexpr int kMostAsides = 100;  ///< Beyond that, something is wrong that setting aside will not mend.

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// A file, a folder, or a link, even one that leads nowhere.
bool IsPresent(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// Makes a rename in the folder survive a power cut. Some file systems cannot sync a folder; the file itself is on
/// the disk by then, so that is no reason to fail.
void SyncFolder(const fs::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

/// Letters and digits that no other write is likely to draw, from the system's own source, so that two games started
/// alike, or one forked from the other, still draw apart.
std::string UniqueCharacters() {
    std::random_device source;
    std::uniform_int_distribution<size_t> pick(0, kUniqueCharacters.size() - 1);
    std::string characters(kUniqueLength, ' ');
    for (char& character : characters) character = kUniqueCharacters[pick(source)];
    return characters;
}

std::string UnfinishedName(const fs::path& path) {
    return (path.parent_path() / fmt::format("{}{}.{}{}", kUnfinishedPrefix, path.filename().string(),
                                             UniqueCharacters(), kUnfinishedSuffix))
        .string();
}

/// A new file beside the path for its new bytes, under a name that no other write uses, as `mkstemp` makes one, but
/// with the mode that the file itself has always had. `name` gets the name once the file is made.
int OpenUnfinished(const std::string& path, std::string& name) {
    for (int tries = 0; tries < kMostUniqueTries; ++tries) {
        const std::string candidate = UnfinishedName(path);
        const int file = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
        if (file >= 0) name = candidate;
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

/// Writes the file and waits until its bytes are on the disk.
std::error_code WriteDurably(int file, std::string_view bytes) {
    std::error_code failure;
    for (std::size_t done = 0; done < bytes.size() && !failure;) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written >= 0) {
            done += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            failure = LastError();
        }
    }
    if (!failure && fsync(file) != 0) failure = LastError();
    if (close(file) != 0 && !failure) failure = LastError();
    return failure;
}

/// Puts the bytes beside the path under a name of their own, on the disk, and gives that name in `name`.
std::error_code WriteUnfinished(const std::string& path, std::string_view bytes, std::string& name) {
    const int file = OpenUnfinished(path, name);
    if (file < 0) return LastError();
    return WriteDurably(file, bytes);
}

constexpr std::size_t kReadChunk = 64 << 10;

std::string SizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = 1 << 20;
    return bytes % kMiB == 0 ? fmt::format("{} MiB", bytes / kMiB) : fmt::format("{} bytes", bytes);
}

/// Why what was found is not a file to read whole; empty when it is.
std::string Fault(const struct stat& status, std::size_t most) {
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (!S_ISREG(status.st_mode)) return "it is not a file";
    if (static_cast<std::uintmax_t>(status.st_size) > most) return "it is larger than " + SizeText(most);
    return {};
}

std::string FaultAt(const std::string& path, std::size_t most) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? Fault(status, most) : LastError().message();
}

std::string FaultOf(int file, std::size_t most) {
    struct stat status {};
    return fstat(file, &status) == 0 ? Fault(status, most) : LastError().message();
}

/// Takes at most `most` bytes, whatever the file said of its size, since it may grow while it is read.
std::optional<std::string> ReadOpened(int file, std::size_t most, std::string& reason) {
    std::string bytes;
    for (;;) {
        const std::size_t done = bytes.size();
        bytes.resize(done + std::min(kReadChunk, most + 1 - done));
        const ssize_t count = read(file, bytes.data() + done, bytes.size() - done);
        bytes.resize(done + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count == 0) {
            // Pictures keep what they read for as long as they are shown: a chunk's slack on each adds up.
            bytes.shrink_to_fit();
            return bytes;
        }
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            reason = LastError().message();
            return std::nullopt;
        }
        if (bytes.size() > most) {
            reason = "it grew larger than " + SizeText(most) + " while it was read";
            return std::nullopt;
        }
    }
}

/// Opens what is at the path to be read whole: -1 with the reason when it cannot be, and without one when nothing is
/// there. This one check decides both what a read refuses and what a write may not replace unseen.
int OpenWhole(const std::string& path, std::size_t most, std::string& reason) {
    if (!IsPresent(path)) return -1;
    // What is not a file is never opened, since opening a device may set it going. What was opened is looked at
    // again, since something else may have taken the path's place in between; a pipe cannot stall the opening.
    reason = FaultAt(path, most);
    if (!reason.empty()) return -1;
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        reason = LastError().message();
        return -1;
    }
    reason = FaultOf(file, most);
    if (reason.empty()) return file;
    close(file);
    return -1;
}

/// The bytes, or the reason why there are none; neither when nothing is there.
std::optional<std::string> ReadWithin(const std::string& path, std::size_t most, std::string& reason) {
    const int file = OpenWhole(path, most, reason);
    if (file < 0) return std::nullopt;
    std::optional<std::string> bytes = ReadOpened(file, most, reason);
    close(file);
    return bytes;
}

/// Why a read of what is at the path would refuse it; empty when it would not, or when nothing is there.
std::string WhyUnreadable(const std::string& path) {
    std::string reason;
    if (const int file = OpenWhole(path, kMostBytes, reason); file >= 0) close(file);
    return reason;
}

/// Sets aside what stands at the path and cannot be read, since replacing it would destroy it unseen.
bool MakeWay(const std::string& path, std::string* error) {
    const std::string reason = WhyUnreadable(path);
    if (reason.empty()) return true;
    if (const std::optional<std::string> aside = SetAside(path)) {
        Log::Warning("{} cannot be read ({}), so it is kept as {} and a new one is written", path, reason, *aside);
        return true;
    }
    if (error) *error = fmt::format("what is there cannot be read ({}), nor be set aside", reason);
    return false;
}

/// What `MakeFolder` does, with the reason when the folder is not there afterwards. Nothing to make is no failure.
std::error_code MakeFolders(const fs::path& folder) {
    std::error_code failure;
    if (folder.empty() || fs::is_directory(folder, failure)) return {};
    const fs::path parent = folder.parent_path();
    if (parent != folder) {
        if (const std::error_code above = MakeFolders(parent)) return above;
    }
    // A new folder is only an entry of its parent, which a power cut loses unless the parent is on the disk too.
    if (fs::create_directory(folder, failure)) SyncFolder(parent);
    if (std::error_code ignored; fs::is_directory(folder, ignored)) return {};
    // What exists there is no folder, as when a file took the place of the data folder: that is the reason.
    if (!failure || failure == std::errc::file_exists) return std::make_error_code(std::errc::not_a_directory);
    return failure;
}

/// The disk has no room left, or none of what this user may fill.
bool IsNoRoom(const std::error_code& failure) {
    return failure == std::errc::no_space_on_device ||
           failure.default_error_condition() == std::error_condition(EDQUOT, std::generic_category());
}

fs::path Normalised(const std::string& path) {
    std::error_code ignored;
    return fs::absolute(path, ignored).lexically_normal();
}

/// Whether the path is one that a run without a data folder built on it, which is relative.
bool IsBelowNoFolder(const fs::path& path) {
    return Engine::IsRunning() && !Device::HasDataFolder() && path.is_relative();
}

/// Whether the path lies where this run writes nothing: in a data folder that it only reads, or below none.
bool IsKept(const fs::path& path) {
    if (!Engine::IsRunning() || Device::IsDataFolderWritable()) return false;
    if (!Device::HasDataFolder()) return path.is_relative();
    const fs::path relative = Normalised(path).lexically_relative(Normalised(Device::DataFolder()));
    return !relative.empty() && *relative.begin() != "..";
}

/// Why a write at a path that `IsKept` is refused.
std::string WhyKept() {
    return Device::HasDataFolder() ? "the data folder is only read in this run" : "this run has no data folder";
}

}  // namespace

bool IsUnfinishedName(std::string_view name) {
    if (!name.starts_with(kUnfinishedPrefix) || !name.ends_with(kUnfinishedSuffix)) return false;
    name.remove_suffix(kUnfinishedSuffix.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot <= kUnfinishedPrefix.size()) return false;
    const std::string_view unique = name.substr(dot + 1);
    return unique.size() == kUniqueLength && unique.find_first_not_of(kUniqueCharacters) == std::string_view::npos;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return !IsBelowNoFolder(path) && fs::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const std::string& path, std::string* error, std::size_t most) {
    if (IsBelowNoFolder(path)) return std::nullopt;
    std::string reason;
    std::optional<std::string> bytes = ReadWithin(path, most, reason);
    if (reason.empty()) return bytes;
    if (error) {
        *error = reason;
    } else {
        Log::Warning("{} cannot be read: {}", path, reason);
    }
    return bytes;
}

bool Write(const std::string& path, std::string_view bytes, WriteError* error) {
    if (IsKept(path)) {
        if (error) *error = {.reason = WhyKept(), .isKept = true};
        return false;
    }
    const fs::path folder = fs::path(path).parent_path();
    std::error_code failure = MakeFolders(folder);
    if (!failure && !MakeWay(path, error ? &error->reason : nullptr)) return false;

    std::string unfinished;
    if (!failure) failure = WriteUnfinished(path, bytes, unfinished);
    if (!failure && rename(unfinished.c_str(), path.c_str()) != 0) failure = LastError();
    if (!failure) {
        SyncFolder(folder);
        return true;
    }

    if (error) *error = {failure.message(), IsNoRoom(failure), failure == std::errc::file_too_large};
    if (!unfinished.empty()) fs::remove(unfinished, failure);
    return false;
}

std::optional<std::string> SetAside(const std::string& path) {
    if (IsKept(path)) return std::nullopt;
    for (int number = 1; number <= kMostAsides; ++number) {
        const std::string aside = number == 1 ? path + kAsideSuffix : fmt::format("{}{}{}", path, kAsideSuffix, number);
        if (IsPresent(aside)) continue;
        if (rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
        SyncFolder(fs::path(path).parent_path());
        return aside;
    }
    return std::nullopt;
}

namespace {

/// `fault` says what is wrong with the file, as "is damaged".
bool Keep(const std::string& path, std::string_view fault, std::string_view reason) {
    if (IsKept(path)) {
        Log::Warning("{} {} ({}), so the defaults apply; it stays as it is, as all in the data folder does", path,
                     fault, reason);
        return false;
    }
    if (const std::optional<std::string> aside = SetAside(path)) {
        Log::Warning("{} {} ({}), so it is kept as {} and the defaults apply", path, fault, reason, *aside);
        return true;
    }
    Log::Error(
        "{} {} ({}) and cannot be set aside, so it is kept as it is: the defaults apply, and it is not written in "
        "this run",
        path, fault, reason);
    return false;
}

}  // namespace

bool KeepDamaged(const std::string& path, std::string_view reason) {
    return Keep(path, "is damaged", reason);
}

bool KeepUnreadable(const std::string& path, std::string_view reason) {
    return Keep(path, "cannot be read", reason);
}

bool MakeFolder(const std::string& path) {
    return !IsKept(path) && !MakeFolders(path);
}

namespace {

/// Empties the folder of all that is seen through its own mount, and follows no link. True when nothing is left.
bool Empty(const OpenFolder& folder) {
    std::vector<std::string> names;
    std::vector<std::string> folders;
    const bool isListed = folder.List([&](const dirent& entry) {
        (folder.TypeOf(entry) == DT_DIR ? folders : names).emplace_back(entry.d_name);
        return true;
    });
    bool isEmptied = isListed;
    for (const std::string& name : folders) {
        const std::optional<OpenFolder> inner = folder.OpenWithin(name);
        isEmptied &= inner && Empty(*inner) && unlinkat(folder.Handle(), name.c_str(), AT_REMOVEDIR) == 0;
    }
    // A file bound in its place cannot be unlinked, so nothing that it stands for goes.
    for (const std::string& name : names) isEmptied &= unlinkat(folder.Handle(), name.c_str(), 0) == 0;
    return isEmptied;
}

}  // namespace

bool Remove(const std::string& path) {
    if (!Device::HasDataFolder() || !IsInside(path, Device::DataFolder()) || IsKept(path)) return false;
    fs::path relative = Normalised(path).lexically_relative(Normalised(Device::DataFolder()));
    if (relative.filename().empty()) relative = relative.parent_path();  // After a closing slash.
    const OpenFolder top(AT_FDCWD, Device::DataFolder().c_str());
    const std::optional<OpenFolder> parent = top ? top.OpenWithin(relative.parent_path()) : std::nullopt;
    if (!parent) return !IsPresent(path);
    const std::string name = relative.filename();
    struct stat status {};
    if (fstatat(parent->Handle(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    if (!S_ISDIR(status.st_mode)) return unlinkat(parent->Handle(), name.c_str(), 0) == 0;
    const std::optional<OpenFolder> folder = parent->OpenWithin(name);
    return folder && Empty(*folder) && unlinkat(parent->Handle(), name.c_str(), AT_REMOVEDIR) == 0;
}

bool IsSafeName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    return !name.empty() && name.size() <= kMaxNameLength && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

bool IsInside(const std::string& path, const std::string& folder) {
    const fs::path relative = Normalised(path).lexically_relative(Normalised(folder));
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

}  // namespace engine::Files
