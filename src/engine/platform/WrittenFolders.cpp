#include "engine/platform/WrittenFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/OpenFolder.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Declared() {
    static std::vector<fs::path> folders{"."};
    return folders;
}

/// The folder that the relative path leads to, one name at a time, through no link and without leaving the file
/// system of `device`; nothing when it leads elsewhere or nowhere.
std::optional<OpenFolder> OpenWritten(const OpenFolder& top, const fs::path& below, dev_t device) {
    if (below.empty() || below.has_root_path()) return std::nullopt;
    std::optional<OpenFolder> folder;
    for (const fs::path& name : below) {
        if (name.empty()) continue;  // After a closing slash.
        if (name == "." || name == "..") return std::nullopt;
        OpenFolder next((folder ? *folder : top).Handle(), name.c_str(), /*isLinkFollowed=*/false);
        struct stat status {};
        if (!next || fstat(next.Handle(), &status) != 0 || status.st_dev != device) return std::nullopt;
        folder.emplace(std::move(next));
    }
    return folder;
}

/// The names of what writes left unfinished in the folder itself; what is below it is not looked at.
std::vector<std::string> UnfinishedIn(const OpenFolder& folder) {
    std::vector<std::string> names;
    folder.List([&](const dirent& entry) {
        if (IsUnfinishedName(entry.d_name) && folder.TypeOf(entry) == DT_REG) names.emplace_back(entry.d_name);
        return true;
    });
    return names;
}

void ClearIn(const OpenFolder& folder, const fs::path& shown) {
    for (const std::string& name : UnfinishedIn(folder)) {
        if (unlinkat(folder.Handle(), name.c_str(), 0) != 0) continue;
        Log::Info("Files", "{} was left by a write that never ended, and goes", (shown / name).string());
    }
}

}  // namespace

WrittenFolder::WrittenFolder(fs::path relative) {
    Declared().push_back(relative.lexically_normal());
}

std::span<const fs::path> WrittenFolders() {
    return Declared();
}

void ClearUnfinished(const fs::path& dataFolder) {
    const OpenFolder top(AT_FDCWD, dataFolder.empty() ? "." : dataFolder.c_str());
    struct stat status {};
    if (!top || fstat(top.Handle(), &status) != 0) return;
    ClearIn(top, dataFolder);
    for (const fs::path& below : WrittenFolders()) {
        if (below == ".") continue;
        if (const std::optional<OpenFolder> inner = OpenWritten(top, below, status.st_dev)) {
            ClearIn(*inner, dataFolder / below);
        }
    }
}

}  // namespace engine::Files
