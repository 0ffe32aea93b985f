#pragma once

#include <filesystem>
#include <string>

/// The checks of what may be done in a folder.
namespace engine::Files {

/// What this program may do in a folder.
enum class Access {
    ReadAndWrite,
    Read,  ///< It can look into the folder and read what is there, but not write there.
    None,
};

/// What this program may do in the folder, which is only looked at; `reason` gets why it may not write, or not read,
/// when it may not.
Access FolderAccess(const std::filesystem::path& folder, std::string* reason = nullptr);

}  // namespace engine::Files
