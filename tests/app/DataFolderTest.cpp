#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kGameSeconds = 20;  ///< Far longer than a refusal takes, and far shorter than a game that plays on.

struct Ending {
    int status = -1;  ///< The exit status; -1 when the game had to be killed.
    std::string output;
};

/// Runs the game built beside the tests, and collects what it writes to its standard streams.
Ending RunGame(const std::vector<std::string>& arguments) {
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "stonelay";
    std::vector<char*> argv{const_cast<char*>(game.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int output[2];
    const pid_t child = pipe(output) == 0 ? fork() : -1;
    if (child < 0) throw std::system_error(errno, std::generic_category());
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(game.c_str(), argv.data());
        _exit(127);
    }
    close(output[1]);
    Ending ending;
    pollfd reading{.fd = output[0], .events = POLLIN};
    char bytes[4096];
    bool hasEnded = false;
    while (!hasEnded && poll(&reading, 1, kGameSeconds * 1000) > 0) {
        const ssize_t count = read(output[0], bytes, sizeof bytes);
        hasEnded = count <= 0;
        if (!hasEnded) ending.output.append(bytes, static_cast<size_t>(count));
    }
    close(output[0]);
    // Its streams stay open for as long as it runs.
    if (!hasEnded) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (hasEnded && WIFEXITED(status)) ending.status = WEXITSTATUS(status);
    return ending;
}

std::string Read(const fs::path& file) {
    return Files::Read(file).value_or("no file");
}

TEST(DataFolder, IsClearedOfWhatAKilledRunLeftUnfinishedWhereTheGameWritesAndOfNothingElse) {
    const TempFolder data;
    const TempFolder outside;
    const fs::path unfinished[] = {".preferences.json.Ab12Cd.stonelay-part", "Data/.popups.data.x9Y8z7.stonelay-part",
                                   "Data/News/.news_v2.json.Zz0aB1.stonelay-part"};
    const fs::path others[] = {// Named like the game's by their names alone, but not in a folder that the game writes.
                               "Notes/.notes.txt.AbC123.stonelay-part", "Data/News/Old/.th_3.png.AbC123.stonelay-part",
                               "d03/s07/.notes.txt.AbC123.stonelay-part",
                               // Not named as the game names its writes.
                               ".vimrc.sample.part", ".notes.txt.AbC123.part", "Data/News/.a.Ab12C.stonelay-part",
                               ".Ab12Cd.stonelay-part", "Data/.a.Ab12Cd.stonelay-part.unreadable", "settings.yaml",
                               "preferences.json"};
    for (const fs::path& file : unfinished) data.Write(file, "cut sh");
    for (const fs::path& file : others) data.Write(file, "mine");
    const fs::path elsewhere = outside.Write(".seen.data.Ab12Cd.stonelay-part", "mine");
    const fs::path throughLink = outside.Write("News/.news_v2.json.Ab12Cd.stonelay-part", "mine");
    fs::create_directory_symlink(outside.Path(), data.Path() / "Linked");
    fs::create_directory_symlink(outside.Path() / "News", data.Path() / "Data/News/Linked");
    fs::create_symlink(elsewhere, data.Path() / ".seen.data.Zz99Zz.stonelay-part");

    LogCapture log;
    const std::optional<FolderLock> lock = app::ClaimDataFolder(data.Path());
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->GetState(), FolderLock::State::Held);
    for (const fs::path& file : unfinished) EXPECT_FALSE(fs::exists(data.Path() / file)) << file;
    for (const fs::path& file : others) EXPECT_EQ(Read(data.Path() / file), "mine") << file;
    EXPECT_EQ(Read(elsewhere), "mine");
    EXPECT_EQ(Read(throughLink), "mine");
    EXPECT_TRUE(fs::is_symlink(data.Path() / ".seen.data.Zz99Zz.stonelay-part"));
}

TEST(DataFolder, IsNotClearedThroughALinkInThePlaceOfAFolderThatTheGameWrites) {
    const TempFolder data;
    const TempFolder outside;
    const fs::path elsewhere[] = {outside.Write(".notes.txt.AbC123.stonelay-part", "mine"),
                                  outside.Write("News/.notes.txt.AbC123.stonelay-part", "mine")};
    fs::create_directory_symlink(outside.Path(), data.Path() / "Data");

    const std::optional<FolderLock> lock = app::ClaimDataFolder(data.Path());
    ASSERT_TRUE(lock);
    for (const fs::path& file : elsewhere) EXPECT_EQ(Read(file), "mine") << file;
}

TEST(DataFolder, ASecondGameOnItSaysSoInOneLineAndLeavesItAlone) {
    const TempFolder data;
    const std::optional<FolderLock> first = app::ClaimDataFolder(data.Path());
    ASSERT_TRUE(first);
    const fs::path underWay = data.Write(".preferences.json.Ab12Cd.stonelay-part", R"({"age")");
    const fs::path saved = data.Write("preferences.json", R"({"age": 3})");
    const std::string refusal = fmt::format(
        "Another Stonelay is playing with the data folder {}, so this one does not start", data.Path().string());

    LogCapture log;
    EXPECT_FALSE(app::ClaimDataFolder(data.Path()));
    EXPECT_TRUE(log.TakeError(refusal));

    const Ending game = RunGame({"--data-dir", data.Path().string(), "--size", "320x200"});
    EXPECT_EQ(game.status, EXIT_FAILURE);
    EXPECT_EQ(game.output, "[error] " + refusal + "\n");
    EXPECT_EQ(Read(underWay), R"({"age")") << "the first game's write was cleared away";
    EXPECT_EQ(Read(saved), R"({"age": 3})");
}

}  // namespace
