/*
 * Checks how the temporary folder of a single run is made, removed by its own run, and cleared by
 * a later start when the run left it behind. Each test points TMPDIR at a folder of its own, so
 * that clearing meets nothing but what the test put there. Most tests leave or build folders, call
 * ClearLeftBehind with the shared prefix, and then compare the disk and the captured log with what
 * should remain.
 */
#include "engine/platform/RunFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "stonelay-";

class RunFolderTest : public testing::Test {
protected:
    // The members are built before this body runs, so the folder exists by the time TMPDIR names
    // it.
    RunFolderTest() { setenv("TMPDIR", m_temporary.Path().c_str(), 1); }
    // Runs before m_temporary is destroyed, so TMPDIR does not go on naming a folder that is gone.
    ~RunFolderTest() override { setenv("TMPDIR", TempFolder::Suite().c_str(), 1); }

    /// A folder of a run that has ended without removing it, as a killed one does, holding the files given.
    fs::path LeftBehind(const std::vector<std::string>& files) {
        // Goes out of scope at the return without a call of Remove, which is what leaves the
        // folder on the disk.
        std::optional<RunFolder> run = RunFolder::Make(kPrefix);
        // The empty path makes the caller's check for a folder fail, where going on would read an
        // empty optional.
        if (!run) return {};
        for (const std::string& file : files) Files::Write(run->Path() / file, "mine");
        return run->Path();
    }

    std::vector<std::string> Folders() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_temporary.Path())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    TempFolder m_temporary;
    LogCapture m_log;
};

TEST_F(RunFolderTest, GoesWhenItsRunHasEndedAndHoldsOnlyWhatTheProgramPutThere) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        bool isCleared;
    };
    // One file outside what the game writes keeps the whole folder: beside Backup, even
    // preferences.json has to stay.
    const Case kCases[] = {
        {"Empty", {}, true},
        {"WhatTheGameWrites",
         {"preferences.json", "Data/News/th_1.png", "Data/.popups.data.x9Y8z7.stonelay-part", "Data/BVL/Client/a"},
         true},
        {"AFolderThatTheGameDoesNotWrite", {"preferences.json", "Backup/preferences.json"}, false},
        {"AFolderBelowOneThatTheGameWrites", {"Data/News/Old/th_1.png"}, false},
    };
    for (const auto& [name, files, isCleared] : kCases) {
        SCOPED_TRACE(name);
        const fs::path folder = LeftBehind(files);
        ASSERT_TRUE(fs::is_directory(folder));
        RunFolder::ClearLeftBehind(kPrefix);
        EXPECT_EQ(fs::exists(folder), !isCleared);
        if (isCleared) {
            EXPECT_TRUE(m_log.Contains(folder.string() + " was left by a run that was killed, and goes"));
            continue;
        }
        for (const std::string& file : files) EXPECT_EQ(Files::Read(folder / file), "mine") << file;
        EXPECT_THAT(
            m_log.Warnings(),
            testing::Contains(testing::StartsWith(folder.string() + " was made for one run alone, but holds ")));
        // It is the person's from now on, so no later start looks at it again.
        const int warnings = static_cast<int>(m_log.Warnings().size());
        RunFolder::ClearLeftBehind(kPrefix);
        EXPECT_TRUE(fs::exists(folder));
        EXPECT_EQ(m_log.Warnings().size(), warnings);
        fs::remove_all(folder);
    }
}

TEST_F(RunFolderTest, ALinkOrAnythingButAFileKeepsItWhole) {
    const TempFolder outside;
    const fs::path mine = outside.Write("notes.txt", "mine");
    const fs::path folder = LeftBehind({"preferences.json", "Data/News/th_1.png"});
    // The link has an unexpected name among files that would be cleared, so neither it, its target
    // nor its neighbours may go.
    fs::create_symlink(mine, folder / "Data/News/notes.txt");
    RunFolder::ClearLeftBehind(kPrefix);
    EXPECT_TRUE(fs::is_symlink(folder / "Data/News/notes.txt"));
    EXPECT_EQ(Files::Read(mine), "mine");
    EXPECT_EQ(Files::Read(folder / "preferences.json"), "mine");
}

TEST_F(RunFolderTest, NoneThatARunHoldsOrThatNoRunMarkedIsEverTaken) {
    // Stays alive to the end of the test, so its folder is in use while the clearing runs.
    const std::optional<RunFolder> playing = RunFolder::Make(kPrefix);
    ASSERT_TRUE(playing);
    Files::Write(playing->Path() / "preferences.json", "mine");
    const TempFolder others;
    // Named as a run's is, with a lock that nobody holds: a person's data folder, or a run's before it locked it.
    for (const char* name : {"stonelay-Ab12Cd", "stonelay-Zz99Yy"}) {
        Files::Write(m_temporary.Path() / name / FolderLock::kFileName, "");
        Files::Write(m_temporary.Path() / name / "preferences.json", "mine");
    }
    // The name fits the prefix, but the entry is a link to a folder elsewhere, and it has to stay
    // as a link.
    fs::create_directory_symlink(others.Path(), m_temporary.Path() / "stonelay-Ln00kd");
    RunFolder::ClearLeftBehind(kPrefix);
    EXPECT_THAT(Folders(), testing::UnorderedElementsAre(playing->Path().filename(), "stonelay-Ab12Cd",
                                                         "stonelay-Zz99Yy", "stonelay-Ln00kd"));
    EXPECT_EQ(Files::Read(playing->Path() / "preferences.json"), "mine");
    EXPECT_THAT(m_log.Warnings(), testing::IsEmpty());
}

TEST_F(RunFolderTest, ARemovalThatStoppedIsFinishedByTheNextStart) {
    const fs::path folder = LeftBehind({"Data/News/th_1.png"});
    // As a start leaves it that has removed everything but the mark.
    fs::remove_all(folder / "Data");
    // Without the lock file too, the folder must still be known as a run's by what else Make left
    // in it.
    fs::remove(folder / FolderLock::kFileName);
    RunFolder::ClearLeftBehind(kPrefix);
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(RunFolderTest, ItsRunRemovesItWholeAtItsEnd) {
    std::optional<RunFolder> run = RunFolder::Make(kPrefix);
    ASSERT_TRUE(run);
    const fs::path folder = run->Path();
    EXPECT_EQ(folder.parent_path(), m_temporary.Path());
    Files::Write(folder / "Data/News/news.data", "3,7");
    // Unlike the clearing of a left folder, this is done by the object that made it, and takes the
    // nested Data folder along.
    run->Remove();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_THAT(m_log.Warnings(), testing::IsEmpty());
}

}  // namespace
