#pragma once

#include <filesystem>
#include <span>

/// The folders below the data folder that the program writes files in.
namespace engine::Files {

/// A folder below the data folder that the program writes files in, named from the data folder. Each is declared where
/// its files are named, as a constant that lasts as long as the program,
///
///     const Files::WrittenFolder kNewsCache("Data/News");
///
/// so that `ClearUnfinished` knows them all before anything runs. The play-throughs fail a game that writes anywhere
/// else below the data folder.
class WrittenFolder {
public:
    explicit WrittenFolder(std::filesystem::path relative);
};

/// Those declared, and the data folder itself.
std::span<const std::filesystem::path> WrittenFolders();

/// Removes what writes left behind when their program was killed in the middle: the files under the mark that `Write`
/// gives its new bytes, in the data folder and in the folders declared as written below it, and nowhere else. A
/// declared folder reached through a link or on another mount than the data folder, as a folder bound there is, is
/// left alone, and so is what is below it. Only for a data folder that this program has to itself, since a write under
/// way elsewhere looks the same.
void ClearUnfinished(const std::filesystem::path& dataFolder);

}  // namespace engine::Files
