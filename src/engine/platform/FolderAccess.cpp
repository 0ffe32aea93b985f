/*
 * Asks the system in turn whether the folder exists, is a folder, can be read and entered, and can
 * be written. The first check that fails settles both the answer and the reason.
 */
#include "engine/platform/FolderAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

// Call straight after the failing call, before another one can change errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

}  // namespace

Access FolderAccess(const fs::path& folder, std::string* reason) {
    const auto denied = [reason](Access access, std::string why) {
        if (reason) *reason = std::move(why);
        return access;
    };
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return denied(Access::None, LastError().message());
    if (!S_ISDIR(status.st_mode)) return denied(Access::None, "it is not a folder");
    // Listing needs R_OK and reaching the entries needs X_OK, so having just one still gives None.
    if (access(folder.c_str(), R_OK | X_OK) != 0) return denied(Access::None, LastError().message());
    if (access(folder.c_str(), W_OK) != 0) return denied(Access::Read, LastError().message());
    return Access::ReadAndWrite;
}

}  // namespace engine::Files
