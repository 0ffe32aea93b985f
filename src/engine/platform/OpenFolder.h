#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

/// A folder open for looking into and for changing what it holds by name, closed with this.
class OpenFolder {
public:
    /// Neither through a link at the name itself when `isLinkFollowed` is false.
    OpenFolder(int parent, const char* name, bool isLinkFollowed = true)
        : m_handle(openat(parent, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (isLinkFollowed ? 0 : O_NOFOLLOW))) {}
    OpenFolder(OpenFolder&& other) noexcept : m_handle(std::exchange(other.m_handle, -1)) {}
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    OpenFolder& operator=(OpenFolder&&) = delete;
    ~OpenFolder() {
        if (m_handle >= 0) close(m_handle);
    }

    explicit operator bool() const { return m_handle >= 0; }
    int Handle() const { return m_handle; }

    /// The mount that the folder is seen through; nothing where the system cannot tell. A bind mount of a folder of
    /// the same file system has a mount of its own, where it shares the device.
    std::optional<std::uint64_t> MountId() const {
        struct statx status {};
        if (statx(m_handle, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &status) != 0) return std::nullopt;
        if ((status.stx_mask & STATX_MNT_ID) == 0) return std::nullopt;
        return status.stx_mnt_id;
    }

    /// The folder that the relative path leads to from this one, one name at a time, through no link and within this
    /// folder's mount; the folder itself again for an empty path. Nothing when it leads elsewhere or nowhere, or when
    /// the mounts cannot be told apart.
    std::optional<OpenFolder> OpenWithin(const std::filesystem::path& below) const {
        const std::optional<std::uint64_t> mount = MountId();
        if (!mount || below.has_root_path()) return std::nullopt;
        std::optional<OpenFolder> folder;
        folder.emplace(m_handle, ".");
        for (const std::filesystem::path& name : below) {
            if (name.empty() || name == ".") continue;  // After a closing slash, or for the folder itself.
            if (name == "..") return std::nullopt;
            OpenFolder next(folder->Handle(), name.c_str(), /*isLinkFollowed=*/false);
            if (!next || next.MountId() != mount) return std::nullopt;
            folder.emplace(std::move(next));
        }
        if (!*folder) return std::nullopt;
        return folder;
    }

    /// What an entry that `List` gave is: DT_REG, DT_DIR, or another type; a link is never followed, and is neither.
    unsigned char TypeOf(const dirent& entry) const {
        if (entry.d_type != DT_UNKNOWN) return entry.d_type;
        struct stat status {};
        if (fstatat(m_handle, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return DT_UNKNOWN;
        if (S_ISREG(status.st_mode)) return DT_REG;
        return S_ISDIR(status.st_mode) ? DT_DIR : DT_UNKNOWN;
    }

    /// Calls `visit` with each entry but "." and "..", in the order that the system keeps them, until it returns
    /// false. False when the folder cannot be listed.
    template <typename Visit>
    bool List(Visit&& visit) const {
        // A handle of its own, since the system closes what it lists from.
        const int listed = openat(m_handle, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
        if (!entries) {
            if (listed >= 0) close(listed);
            return false;
        }
        while (const dirent* entry = readdir(entries)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != ".." && !visit(*entry)) break;
        }
        closedir(entries);
        return true;
    }

private:
    int m_handle;
};

}  // namespace engine
