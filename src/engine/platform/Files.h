#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file access for saves and caches. Nothing here throws.
namespace engine::Files {

/// What the game's files are made with, narrowed by the umask as any program's files are.
inline constexpr mode_t kFileMode = 0666;

/// True for a regular file.
bool Exists(const std::string& path);

/// The most that `Read` takes unless told otherwise: far more than any file that the game writes or ships.
inline constexpr std::size_t kMostBytes = std::size_t{64} << 20;

/// The bytes of a regular file of at most `most` bytes; nothing when it is missing or unreadable. Something that is
/// there but cannot be read (a folder, a device, a pipe, a loop of links, a file without permission, or one larger than
/// `most`, also one that grows past it while it is read) is reported in the log with its path, unless `error` is given:
/// that gets the reason, for a reader that says in its own words what follows from it.
std::optional<std::string> Read(const std::string& path, std::string* error = nullptr, std::size_t most = kMostBytes);

/// Why a write failed.
struct WriteError {
    std::string reason;
    /// The disk has no room left, or none of what this user may fill.
    bool isDiskFull = false;
    /// The file would grow past the size that the system lets this run write.
    bool isPastSizeLimit = false;
    /// The path lies where this run writes nothing: in a data folder that it only reads, or below none.
    bool isKept = false;

    /// A reason that all writes share, which `TellShared` says for them all; any other is its writer's own to report.
    bool IsShared() const { return isDiskFull || isPastSizeLimit || isKept; }
};

/// Replaces the file in one step, so that a crash leaves the old or the new one, and makes its folder when missing.
/// The new bytes are on the disk before the old ones give way, and the step itself is on the disk when this returns,
/// so a power cut loses neither. Each write puts its bytes beside the file under a hidden name of its own, marked as
/// this program's, so that any number of writers of one file, in this program or another, leave one whole file: the
/// last to finish. What stands in the way and that `Read` would refuse is never written over: it is set aside, with a
/// log line, or the write fails. On failure `error` gets the reason. Nothing is written, made, moved or removed in a
/// data folder that the run only reads, whoever may write there; every function here refuses that. In a run without a
/// data folder, the paths built on it are relative, and nothing is read or written at any relative path, so that
/// nothing is taken from or left in the folder that the game was started in.
bool Write(const std::string& path, std::string_view bytes, WriteError* error = nullptr);

/// Whether the name is one that `Write` puts new bytes under beside the file that they are for.
bool IsUnfinishedName(std::string_view name);

/// Moves what is at the path to a free name beside it, which it returns; nothing when that fails.
std::optional<std::string> SetAside(const std::string& path);

/// Sets aside a file that reads but that its reader cannot make sense of, so that what is written in its place
/// destroys nothing, and logs both names; its reader then starts from its defaults. False when it cannot be moved:
/// the file is then all there is of what it held, so it stays as it is, and its reader writes nothing there in this
/// run, as the log says. In a data folder that is not written in this run it stays as it is too.
bool KeepDamaged(const std::string& path, std::string_view reason);

/// The same for a file that `Read` refused for the reason that it gave.
bool KeepUnreadable(const std::string& path, std::string_view reason);

/// Makes the folder and those above it, each on the disk in its parent when this returns. True when it exists
/// afterwards.
bool MakeFolder(const std::string& path);

/// Removes a file, or a folder with all in it, but never what is seen through another mount than the data folder's,
/// as a folder bound into it is, nor what a link leads to. Refuses whatever is not inside the data folder. True when
/// nothing is left.
bool Remove(const std::string& path);

/// True when the text names an entry of a folder and nothing else, so that it may come from a server.
bool IsSafeName(std::string_view name);

/// True when the path, with its ".." steps taken, lies below the folder.
bool IsInside(const std::string& path, const std::string& folder);

}  // namespace engine::Files
