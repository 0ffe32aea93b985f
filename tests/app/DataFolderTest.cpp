#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/Launch.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kGameSeconds = 20;  ///< Far longer than a refusal takes, and far shorter than a game that plays on.
constexpr int kPlaySeconds = 3;   ///< How long a game is let play after its first picture, when a test asks that.

struct Ending {
    int status = -1;  ///< The exit status; -1 when the game had to be killed.
    std::string output;
};

/// How a game is started, beside its arguments.
struct Setting {
    fs::path workingFolder;                                        ///< The tests' own when empty.
    std::vector<std::pair<const char*, const char*>> environment;  ///< Variables to set, or to unset with a null value.
    bool isPlayed =
        false;  ///< Played for a while after its first picture, then asked to end, as a window's close does.
};

using Clock = std::chrono::steady_clock;

/// What the game wrote next: empty once its streams are closed, and nothing when it wrote nothing before the deadline.
std::optional<std::string> ReadUntil(int output, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd reading{.fd = output, .events = POLLIN};
    if (left <= 0 || poll(&reading, 1, static_cast<int>(left)) <= 0) return std::nullopt;
    char bytes[4096];
    const ssize_t count = read(output, bytes, sizeof bytes);
    return std::string(bytes, static_cast<size_t>(std::max<ssize_t>(count, 0)));
}

/// Runs the game built beside the tests, and collects what it writes to its standard streams.
Ending RunGame(const std::vector<std::string>& arguments, const Setting& setting = {}) {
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
        // The drivers that a game which draws loads keep blocks to its end, which a sanitizer's leak check counts.
        const char* sanitizing = getenv("ASAN_OPTIONS");
        const std::string noLeakCheck = sanitizing ? std::string(sanitizing) + ":detect_leaks=0" : "detect_leaks=0";
        setenv("ASAN_OPTIONS", noLeakCheck.c_str(), 1);
        for (const auto& [name, value] : setting.environment) value ? setenv(name, value, 1) : unsetenv(name);
        if (!setting.workingFolder.empty() && chdir(setting.workingFolder.c_str()) != 0) _exit(127);
        execv(game.c_str(), argv.data());
        _exit(127);
    }
    close(output[1]);
    Ending ending;
    // Its streams stay open for as long as it runs.
    bool hasEnded = false;
    bool isAskedToEnd = false;
    std::optional<Clock::time_point> playsUntil;
    while (!hasEnded) {
        const Clock::time_point silence = Clock::now() + std::chrono::seconds(kGameSeconds);
        const std::optional<std::string> bytes =
            ReadUntil(output[0], playsUntil && !isAskedToEnd ? *playsUntil : silence);
        if (!bytes && (!playsUntil || isAskedToEnd)) break;
        if (!bytes) {
            kill(child, SIGTERM);
            isAskedToEnd = true;
            continue;
        }
        hasEnded = bytes->empty();
        ending.output += *bytes;
        if (setting.isPlayed && !playsUntil && ending.output.find("The first picture is drawn") != std::string::npos) {
            playsUntil = Clock::now() + std::chrono::seconds(kPlaySeconds);
        }
    }
    close(output[0]);
    if (!hasEnded) kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (hasEnded && WIFEXITED(status)) ending.status = WEXITSTATUS(status);
    return ending;
}

/// The lines of the output that hold the text.
std::vector<std::string> LinesWith(const std::string& output, std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        if (line.find(text) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

/// The names of all that the folder holds, at any depth.
std::vector<std::string> Contents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder));
    }
    return names;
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

TEST(DataFolder, WhereNoneCanBeHadTheGameSaysSoInOneLineAndPlaysWithoutSavingAnything) {
    const TempFolder started;
    const TempFolder temporary;
    const fs::path file = started.Write("notes.txt", "mine");
    struct Place {
        const char* name;
        std::string folder;
        const char* reason;
    };
    const Place kPlaces[] = {
        {"AFolderThatIsAFile", file, "it is not a folder"},
        {"ARelativeFolderThatCannotBeMade", "notes.txt/stonelay", "Not a directory"},
    };
    for (const auto& [name, folder, reason] : kPlaces) {
        SCOPED_TRACE(name);
        const std::vector<std::string> played = {"--data-dir", folder, "--size", "320x200"};
        const Ending game = RunGame(
            played,
            {.workingFolder = started.Path(), .environment = {{"TMPDIR", temporary.Path().c_str()}}, .isPlayed = true});
        EXPECT_EQ(game.status, EXIT_SUCCESS) << game.output;
        EXPECT_THAT(LinesWith(game.output, "The first picture is drawn"), testing::SizeIs(1));
        EXPECT_THAT(LinesWith(game.output, "nothing is saved"),
                    testing::ElementsAre(testing::StartsWith(fmt::format(
                        "[warning] The data folder {} cannot be used ({}), so nothing is saved", folder, reason))));
        EXPECT_THAT(LinesWith(game.output, "[error]"), testing::IsEmpty());
        EXPECT_THAT(Contents(started.Path()), testing::ElementsAre("notes.txt"));
        EXPECT_THAT(Contents(temporary.Path()), testing::IsEmpty()) << "what the run kept outlived it";
        EXPECT_EQ(Read(file), "mine");
    }
}

TEST(DataFolder, WithoutAHomeARunKeepsWhatItNeedsInAFolderOfItsOwnThatGoesWithIt) {
    const TempFolder temporary;
    setenv("TMPDIR", temporary.Path().c_str(), 1);
    fs::path own;
    {
        LogCapture log;
        const app::DataFolder data = app::DataFolder::Choose(std::nullopt);
        own = data.Path();
        EXPECT_EQ(own.parent_path(), temporary.Path());
        EXPECT_TRUE(fs::is_directory(own));
        EXPECT_TRUE(
            log.Contains("No data folder can be had, since no home is known, so nothing is saved: this run "
                         "keeps what it needs in " +
                         own.string() + " until it ends"));
        Files::Write(own / "Data/News/news.data", "3,7");
    }
    unsetenv("TMPDIR");
    EXPECT_FALSE(fs::exists(own));
}

}  // namespace
