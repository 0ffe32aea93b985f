#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Launch.h"
#include "engine/platform/Files.h"
#include "engine/platform/FolderLock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::seconds kGameSeconds(
    20);  ///< Far longer than a refusal takes, and far shorter than a game that plays on.
constexpr std::chrono::seconds kPlaySeconds(
    3);  ///< How long a game is let play after its first picture, when a test asks that.
/// Longer than the game waits before it counts the time in a scene, which it saves only at the end.
constexpr std::chrono::seconds kLongPlaySeconds(6);
constexpr std::string_view kFirstPicture = "The first picture is drawn";

/// How a game is started, beside its arguments.
struct Setting {
    fs::path workingFolder;                                        ///< The tests' own when empty.
    std::vector<std::pair<const char*, const char*>> environment;  ///< Variables to set, or to unset with a null value.
    /// Played for a while after its first picture, then asked to end, as a window's close does.
    bool isPlayed = false;
    /// A folder that the game may read but not write, as if mounted read-only.
    fs::path readOnly;
};

/// Mounts the folder read-only for this process alone, which then sees it so whatever its rights.
bool MountReadOnly(const fs::path& folder) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

using Clock = std::chrono::steady_clock;

constexpr int kCannotMount = 126;

/// The game built beside the tests, run with its standard streams coming to the test.
class Game {
public:
    explicit Game(const std::vector<std::string>& arguments, const Setting& setting = {}) {
        const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "stonelay";
        std::vector<char*> argv{const_cast<char*>(game.c_str())};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        int output[2];
        m_child = pipe2(output, O_CLOEXEC) == 0 ? fork() : -1;
        if (m_child < 0) throw std::system_error(errno, std::generic_category());
        if (m_child == 0) {
            dup2(output[1], STDOUT_FILENO);
            dup2(output[1], STDERR_FILENO);
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The drivers that a game which draws loads keep blocks to its end, which a sanitizer's leak check counts,
            // and a library put before the sanitizer's own is no fault of the game.
            const char* sanitizing = getenv("ASAN_OPTIONS");
            const std::string noLeakCheck =
                std::string(sanitizing ? sanitizing : "") + ":detect_leaks=0:verify_asan_link_order=0";
            setenv("ASAN_OPTIONS", noLeakCheck.c_str(), 1);
            for (const auto& [name, value] : setting.environment) value ? setenv(name, value, 1) : unsetenv(name);
            if (!setting.workingFolder.empty() && chdir(setting.workingFolder.c_str()) != 0) _exit(127);
            if (!setting.readOnly.empty() && !MountReadOnly(setting.readOnly)) _exit(kCannotMount);
            execv(game.c_str(), argv.data());
            _exit(127);
        }
        close(output[1]);
        m_reading = output[0];
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() {
        StopReading();
        if (!m_status) kill(m_child, SIGKILL);
        Reap(/*isWaiting=*/true);
    }

    const std::string& Output() const { return m_output; }

    /// Reads what the game writes until the text shows: false when it ends or falls silent first.
    bool WaitFor(std::string_view text) {
        while (m_output.find(text) == std::string::npos) {
            if (!ReadUntil(Clock::now() + kGameSeconds)) return false;
        }
        return true;
    }

    /// Goes on reading what the game writes, for that long.
    void Read(std::chrono::seconds time) {
        for (const Clock::time_point end = Clock::now() + time; Clock::now() < end && ReadUntil(end);) {
        }
    }

    /// The reader of the game's streams goes, as a terminal's or a log collector's does.
    void StopReading() {
        if (m_reading >= 0) close(m_reading);
        m_reading = -1;
    }

    void Signal(int signal) const { kill(m_child, signal); }

    bool IsRunning() { return !Reap(/*isWaiting=*/false); }
    /// Once it has ended, whether the signal ended it.
    bool WasEndedBy(int signal) const { return m_status && WIFSIGNALED(*m_status) && WTERMSIG(*m_status) == signal; }

    /// Reads until the game ends, and gives its exit status; -1 when it fell silent or did not end in time, or was
    /// ended by a signal.
    int WaitForEnd() {
        while (m_reading >= 0 && ReadUntil(Clock::now() + kGameSeconds)) {
        }
        for (const Clock::time_point end = Clock::now() + kGameSeconds; !Reap(false) && Clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!m_status) return -1;
        return WIFEXITED(*m_status) ? WEXITSTATUS(*m_status) : -1;
    }

private:
    /// Reads what the game wrote next: false once its streams are closed, or nothing came before the deadline.
    bool ReadUntil(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd reading{.fd = m_reading, .events = POLLIN};
        if (m_reading < 0 || left <= 0 || poll(&reading, 1, static_cast<int>(left)) <= 0) return false;
        char bytes[4096];
        const ssize_t count = read(m_reading, bytes, sizeof bytes);
        if (count <= 0) return false;
        m_output.append(bytes, static_cast<size_t>(count));
        return true;
    }

    /// True once the game has ended.
    bool Reap(bool isWaiting) {
        int status = 0;
        if (!m_status && waitpid(m_child, &status, isWaiting ? 0 : WNOHANG) == m_child) m_status = status;
        return m_status.has_value();
    }

    pid_t m_child = -1;
    int m_reading = -1;
    std::string m_output;
    std::optional<int> m_status;
};

struct Ending {
    int status = -1;  ///< The exit status; -1 when the game had to be killed.
    std::string output;
};

/// Runs the game until it ends, and collects what it writes to its standard streams.
Ending RunGame(const std::vector<std::string>& arguments, const Setting& setting = {}) {
    Game game(arguments, setting);
    if (setting.isPlayed && game.WaitFor(kFirstPicture)) {
        game.Read(kPlaySeconds);
        game.Signal(SIGTERM);
    }
    const int status = game.WaitForEnd();
    return {status, game.Output()};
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

// A loop of links is there all the same, and cannot be read, as a file without the right to read it cannot: the
// settings reader says so in its own words, where the loop in the data folder was passed over without a word, and the
// option refused the one given as a file that does not exist.
TEST(SettingsFile, OneThatIsALoopOfLinksIsNamedInOneLineWithWhyItCannotBeRead) {
    const TempFolder data;
    const TempFolder other;
    const fs::path inData = data.Path() / "settings.yaml";
    const fs::path given = other.Path() / "mine.yaml";
    for (const fs::path& loop : {inData, given}) fs::create_symlink(loop.filename(), loop);
    const std::string why = std::make_error_code(std::errc::too_many_symbolic_link_levels).message();
    const std::pair<std::vector<std::string>, fs::path> starts[] = {
        {{"--data-dir", data.Path()}, inData}, {{"--data-dir", other.Path(), "--settings", given}, given}};
    for (const auto& [arguments, file] : starts) {
        Game game(arguments);
        ASSERT_TRUE(game.WaitFor(kFirstPicture)) << game.Output();
        game.Signal(SIGTERM);
        EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS) << game.Output();
        EXPECT_THAT(LinesWith(game.Output(), file.string()), testing::ElementsAre(testing::HasSubstr(why)))
            << game.Output();
    }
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

TEST(DataFolder, WhereNoneCanBeHadTheGameSaysSoInOneLineAndPlaysWithoutWritingAnything) {
    const TempFolder started;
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
        const TempFolder temporary;
        const Ending game = RunGame(
            {"--data-dir", folder, "--size", "320x200"},
            {.workingFolder = started.Path(), .environment = {{"TMPDIR", temporary.Path().c_str()}}, .isPlayed = true});
        EXPECT_EQ(game.status, EXIT_SUCCESS) << game.output;
        EXPECT_THAT(LinesWith(game.output, "The first picture is drawn"), testing::SizeIs(1));
        EXPECT_THAT(LinesWith(game.output, "nothing is saved"),
                    testing::ElementsAre(testing::StartsWith(
                        fmt::format("[warning] The data folder {} cannot be used ({}), ", folder, reason))));
        EXPECT_THAT(LinesWith(game.output, "[error]"), testing::IsEmpty());
        EXPECT_THAT(Contents(started.Path()), testing::ElementsAre("notes.txt"));
        EXPECT_THAT(Contents(temporary.Path()), testing::IsEmpty());
        EXPECT_EQ(Read(file), "mine");
    }
}

// A run without a data folder reads nothing at a relative path, which once kept it from the settings file that a
// person named from where the game was started.
TEST(DataFolder, WithoutOneTheSettingsFileNamedFromWhereTheGameWasStartedIsRead) {
    const TempFolder started;
    const fs::path file = started.Write("notes.txt", "mine");
    started.Write("mine.yaml", "bogus:\n  key: 1\n");
    const Ending game = RunGame({"--data-dir", file, "--settings", "mine.yaml", "--size", "320x200"},
                                {.workingFolder = started.Path(), .isPlayed = true});
    EXPECT_EQ(game.status, EXIT_SUCCESS) << game.output;
    EXPECT_THAT(LinesWith(game.output, "mine.yaml:2: bogus.key: no such setting"), testing::SizeIs(1)) << game.output;
}

/// Each file that the folder holds, at any depth, with its bytes, and each folder with none.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        files[entry.path().lexically_relative(folder)] = entry.is_regular_file() ? Read(entry.path()) : "";
    }
    return files;
}

// Starts once cleared what they took for the folders of killed runs, and took for one a copy that a person had made,
// a folder renamed, and the photos bound into one.
TEST(DataFolder, NoStartLooksAmongTheTemporaryFiles) {
    const TempFolder started;
    const TempFolder temporary;
    for (const char* folder : {"stonelay-Ab12Cd", "stonelay-backup", "stonelay-keepme"}) {
        // As earlier versions left a run's own folder, marked.
        temporary.Write(fs::path(folder) / ".made-for-one-run", "Made for one run of the program alone.\n");
        temporary.Write(fs::path(folder) / ".lock", "");
        temporary.Write(fs::path(folder) / "Data/News/th_1.png", "picture");
        temporary.Write(fs::path(folder) / "photos/beach.jpg", "mine");
    }
    const std::map<std::string, std::string> before = Snapshot(temporary.Path());
    const Setting setting{
        .workingFolder = started.Path(), .environment = {{"TMPDIR", temporary.Path().c_str()}}, .isPlayed = true};
    const std::vector<std::string> starts[] = {{"--data-dir", started.Write("notes.txt", "mine").string()},
                                               {"--data-dir", (started.Path() / "data").string()}};
    for (const std::vector<std::string>& arguments : starts) {
        SCOPED_TRACE(arguments.back());
        std::vector<std::string> played = arguments;
        played.insert(played.end(), {"--size", "320x200"});
        const Ending game = RunGame(played, setting);
        EXPECT_EQ(game.status, EXIT_SUCCESS) << game.output;
        EXPECT_THAT(LinesWith(game.output, temporary.Path().string()), testing::IsEmpty()) << game.output;
        EXPECT_EQ(Snapshot(temporary.Path()), before);
    }
}
TEST(Quitting, AGameWhoseLogHasNoReaderPlaysOnAndEndsSavedWhenAsked) {
    const TempFolder data;
    Game game({"--data-dir", data.Path().string(), "--size", "320x200"});
    ASSERT_TRUE(game.WaitFor(kFirstPicture)) << game.Output();
    game.StopReading();
    std::this_thread::sleep_for(kLongPlaySeconds);
    EXPECT_TRUE(game.IsRunning());
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS);
    // Counted as the game plays, and saved at its end.
    EXPECT_THAT(Read(data.Path() / "preferences.json"), testing::HasSubstr(R"("scene_time")"));
}

TEST(Quitting, AHangUpOrAnInterruptEndsAGameAsATerminationDoes) {
    struct Case {
        const char* name;
        int signal;
        bool hasDataFolder;
    };
    const Case kCases[] = {{"HangUpSaves", SIGHUP, true},
                           {"HangUpLeavesNoFolder", SIGHUP, false},
                           {"InterruptLeavesNoFolder", SIGINT, false}};
    for (const auto& [name, signal, hasDataFolder] : kCases) {
        SCOPED_TRACE(name);
        const TempFolder data;
        const TempFolder temporary;
        const fs::path folder = hasDataFolder ? data.Path() : data.Write("notes.txt", "mine");
        Game game({"--data-dir", folder.string(), "--size", "320x200"},
                  {.environment = {{"TMPDIR", temporary.Path().c_str()}}});
        ASSERT_TRUE(game.WaitFor(kFirstPicture)) << game.Output();
        game.Read(hasDataFolder ? kLongPlaySeconds : kPlaySeconds);
        game.Signal(signal);
        const int status = game.WaitForEnd();
        // Once all is saved, an interrupted game ends by the interrupt, as the shell expects of it.
        if (signal == SIGINT) {
            EXPECT_TRUE(game.WasEndedBy(SIGINT)) << game.Output();
        } else {
            EXPECT_EQ(status, EXIT_SUCCESS) << game.Output();
        }
        EXPECT_THAT(LinesWith(game.Output(), "[error]"), testing::IsEmpty());
        if (hasDataFolder) {
            EXPECT_THAT(Read(data.Path() / "preferences.json"), testing::HasSubstr(R"("scene_time")"));
        }
        EXPECT_THAT(Contents(temporary.Path()), testing::IsEmpty());
    }
}

/// A library that makes a program's wall clock read what a file says, as a clock stepped by hand or by the network
/// does, when it is installed.
std::optional<fs::path> SteppedClockLibrary() {
    for (const char* folder : {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib"}) {
        const fs::path library = fs::path(folder) / "faketime/libfaketime.so.1";
        if (fs::exists(library)) return library;
    }
    return std::nullopt;
}

// The sound library's silent output mixes by the wall clock, and a clock stepped during play once kept its teardown
// from ever ending, with the data folder locked.
TEST(Quitting, ASoundDeviceThatNeverClosesLosesNothingAndLocksNobodyOut) {
    const std::optional<fs::path> library = SteppedClockLibrary();
    if (!library) GTEST_SKIP() << "libfaketime is not installed";
    const TempFolder data;
    const TempFolder clock;
    const fs::path step = clock.Write("step", "+0");
    Game game({"--data-dir", data.Path().string(), "--size", "320x200"},
              {.environment = {{"LD_PRELOAD", library->c_str()},
                               {"FAKETIME_TIMESTAMP_FILE", step.c_str()},
                               {"FAKETIME_NO_CACHE", "1"},
                               {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
                               {"ALSOFT_DRIVERS", "null"}}});
    ASSERT_TRUE(game.WaitFor(kFirstPicture)) << game.Output();
    clock.Write("step", "-1d");
    game.Read(kLongPlaySeconds);
    game.Signal(SIGTERM);
    bool isFreeWhilePlaying = false;
    for (const Clock::time_point end = Clock::now() + kGameSeconds;
         !isFreeWhilePlaying && game.IsRunning() && Clock::now() < end;) {
        isFreeWhilePlaying = FolderLock::TakeExisting(data.Path()).GetState() == FolderLock::State::Held;
    }
    EXPECT_EQ(game.WaitForEnd(), EXIT_SUCCESS) << game.Output();
    EXPECT_TRUE(isFreeWhilePlaying) << "the data folder was locked until the game had ended";
    EXPECT_THAT(Read(data.Path() / "preferences.json"), testing::HasSubstr(R"("scene_time")"));
}

TEST(DataFolder, OneThatCanBeReadButNotWrittenIsPlayedFromAsItIsAndSaidSoInOneLine) {
    const TempFolder data;
    const TempFolder temporary;
    const fs::path saved = data.Write("preferences.json", R"({"SM_MusicVolume": 0.25, "number_of_sessions": 41})");
    data.Write("Data/News/news.data", "3,7");
    const std::vector<std::string> before = Contents(data.Path());
    const bool isRoot = geteuid() == 0;
    if (!isRoot) fs::permissions(data.Path(), fs::perms::owner_write, fs::perm_options::remove);
    const Ending game = RunGame({"--data-dir", data.Path().string(), "--size", "320x200"},
                                {.environment = {{"TMPDIR", temporary.Path().c_str()}},
                                 .isPlayed = true,
                                 .readOnly = isRoot ? data.Path() : fs::path()});
    fs::permissions(data.Path(), fs::perms::owner_write, fs::perm_options::add);
    if (game.status == kCannotMount) GTEST_SKIP() << "no folder can be mounted read-only here";

    EXPECT_EQ(game.status, EXIT_SUCCESS) << game.output;
    EXPECT_THAT(LinesWith(game.output, "nothing new is saved"),
                testing::ElementsAre(testing::StartsWith(
                    fmt::format("[warning] The data folder {} cannot be written (", data.Path().string()))));
    EXPECT_THAT(LinesWith(game.output, "[error]"), testing::IsEmpty());
    EXPECT_EQ(Contents(data.Path()), before);
    EXPECT_EQ(Read(saved), R"({"SM_MusicVolume": 0.25, "number_of_sessions": 41})");
    EXPECT_THAT(Contents(temporary.Path()), testing::IsEmpty());
}

TEST(DataFolder, WithoutAHomeARunPlaysFromNoneAndSaysSoInOneLine) {
    LogCapture log;
    const app::DataFolder data = app::DataFolder::Choose(std::nullopt);
    EXPECT_TRUE(data.Path().empty());
    EXPECT_FALSE(data.IsWritable());
    EXPECT_THAT(log.Warnings(),
                testing::ElementsAre("No data folder can be had, since no home is known, so nothing is saved, and what "
                                     "this run downloads is kept only while it plays"));
}

}  // namespace
