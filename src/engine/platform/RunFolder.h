#pragma once

#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/platform/FolderLock.h"

namespace engine {

/// A folder among the system's temporary files that one run of the program makes for itself, and that goes when the
/// run ends or, when the run was killed, at a later start. It is known by a mark that the run puts in it once it holds
/// the folder's lock, and never by its name, so that no folder that a person or a script named alike is ever taken
/// for one, and a start that finds the mark and then gets the lock knows that the run has ended.
class RunFolder {
public:
    /// A new folder, named `prefix` and six letters or digits, that this run holds for as long as it lives; nothing,
    /// with the reason in `error`, when none can be made.
    static std::optional<RunFolder> Make(const std::string& prefix, std::string* error = nullptr);

    /// Removes the folders with the prefix that runs of this user left behind, each with one line, until `stop` is
    /// asked. What this program did not put in such a folder (a folder that it does not write, a link, anything but a
    /// file) keeps it whole, and its mark goes, with one line, so that no later start looks at it again. What cannot
    /// be removed is named in one line, and the rest goes at a later start, since the mark and the lock go last.
    static void ClearLeftBehind(const std::string& prefix, std::stop_token stop = {});

    /// Takes the mark from a folder that the caller holds the lock of, so that no later start takes it for a run's
    /// own: for a folder that was made for a run and has been chosen since to keep a person's saves.
    static void Unmark(const std::filesystem::path& folder);

    RunFolder(RunFolder&&) noexcept = default;
    RunFolder& operator=(RunFolder&&) noexcept = default;
    ~RunFolder() = default;

    const std::filesystem::path& Path() const { return m_path; }

    /// Removes the folder with all in it, as a later start would: once the run is done with it.
    void Remove();

private:
    RunFolder(std::filesystem::path path, FolderLock lock) : m_path(std::move(path)), m_lock(std::move(lock)) {}

    std::filesystem::path m_path;
    FolderLock m_lock;
};

}  // namespace engine
