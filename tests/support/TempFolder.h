#pragma once

#include <filesystem>
#include <string_view>

/// A fresh folder that is removed with all it holds, among the temporary files of this process alone, which are also
/// those of the games that it starts.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return m_path; }
    /// What the temporary files of this process are, as $TMPDIR says from its start.
    static const std::filesystem::path& Suite();
    /// Makes the folders on the way, and returns the file's path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;

private:
    std::filesystem::path m_path;
};
