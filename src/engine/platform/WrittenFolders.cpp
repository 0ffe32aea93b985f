/*
 * Gathers folder names while static constants are constructed, and later deletes unfinished files
 * from those folders. Constructors append to one list; the clean-up walks it, opens each folder
 * through a handle on the data folder, and unlinks by name relative to the folder's own handle.
 */
#include "engine/platform/WrittenFolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/OpenFolder.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Declared() {
    // Built on first use, so a constant in another source file can register whatever the order of
    // static initialisation. The "." entry stands for the data folder itself.
    static std::vector<fs::path> folders{"."};
    return folders;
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
    // The names are collected in full before the first unlink, so the directory does not change
    // while it is being listed.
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
    if (dataFolder.empty()) return;
    const OpenFolder top(AT_FDCWD, dataFolder.c_str());
    if (!top) return;
    for (const fs::path& below : WrittenFolders()) {
        if (const std::optional<OpenFolder> folder = top.OpenWithin(below))
            ClearIn(*folder, (dataFolder / below).lexically_normal());
    }
}

}  // namespace engine::Files
