#include <sys/stat.h>

#include <map>

#include "engine/locale/Localization.h"
#include "engine/platform/Files.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "ui/UIManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// What a folder holds, file by file and byte for byte, and the folders in it.
std::map<std::string, std::size_t> Snapshot(const fs::path& folder) {
    std::map<std::string, std::size_t> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        contents[entry.path().lexically_relative(folder)] =
            entry.is_regular_file() ? std::hash<std::string>()(Files::Read(entry.path()).value_or("unreadable")) : 0;
    }
    return contents;
}

/// Makes the folder and all in it unwritable, as far as this user's rights go.
void LockDown(const fs::path& folder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        chmod(entry.path().c_str(), entry.is_directory() ? 0555 : 0444);
    }
    chmod(folder.c_str(), 0555);
}

void Open(const fs::path& folder) {
    chmod(folder.c_str(), 0755);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        chmod(entry.path().c_str(), entry.is_directory() ? 0755 : 0644);
    }
}

class KeptDataFolder : public GameFixture {
protected:
    ~KeptDataFolder() override { Open(DataFolder()); }
};

// Locked-down machines, a classroom's or a library's, keep a parent's settings so on purpose.
TEST_F(KeptDataFolder, IsPlayedFromAsItWasSavedAndLeftByteForByteAsItIs) {
    Restart();
    for (const fs::directory_entry& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry.path());
    const std::string french = std::to_string(static_cast<int>(Language::French));
    Files::Write(DataFolder() / "preferences.json",
                 R"({"SM_MusicVolume": 0.25, "number_of_sessions": 41, "system_language": 0, "custom_language": )" +
                     french + R"(, "user_init": 1, "user_age": 4, "user_gender": "female"})");
    Files::Write(DataFolder() / "Data/News/news.data", "3,7");
    Files::Write(DataFolder() / "Data/popups.data", "what is no id");  // Damaged, and kept as it is.
    LockDown(DataFolder());
    const auto before = Snapshot(DataFolder());

    Restart(1, DataFolderUse::Read);
    StartGame();
    EXPECT_FLOAT_EQ(PW::SoundManager::GetMusicVolume(), 0.25f);
    EXPECT_EQ(PW::UIManager::Instance()->GetNumberOfSessionsForPopups(), 42);
    EXPECT_EQ(Localization::Selected(), Language::French);

    PW::SoundManager::SetMusicVolume(0.5f);
    Run(2.0f);
    Restart();  // The end of a run saves all that is left to save.
    EXPECT_EQ(Snapshot(DataFolder()), before);
}

}  // namespace
