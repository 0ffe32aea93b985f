/*
 * Checks that files and preferences reach the disk whole, survive failures and damage, and stay
 * within the data folder. The definitions of fsync and rename below take the place of the C
 * library's for the whole test program: they note, delay or fail a call as the globals say, and
 * otherwise pass it on. A test sets such a global just before the write that it watches and resets
 * it afterwards, since several of them point to objects on the test's stack. Restart ends one run
 * and begins the next on the same data folder, which is how the tests see what was really kept.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/FolderAccess.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WriteNotices.h"
#include "engine/platform/WrittenFolders.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// What was asked of the disk, in order, while a test listens.
std::vector<std::string>* g_diskSteps = nullptr;

/// A disk that keeps a sync waiting until the test lets it go, or for five seconds at most.
struct SlowDisk {
    std::mutex mutex;
    // Serves both ways: it tells the test that a sync has begun to wait, and the sync that it may
    // go on.
    std::condition_variable letGo;
    bool isHolding = true;
    bool isSyncWaiting = false;

    // Runs on whichever thread syncs. The result of the timed wait is ignored, so a test that
    // fails before LetGo delays the sync but does not hang. Once isHolding is false, later syncs
    // pass straight through.
    void Hold() {
        std::unique_lock lock(mutex);
        isSyncWaiting = true;
        letGo.notify_all();
        letGo.wait_for(lock, std::chrono::seconds(5), [&] { return !isHolding; });
        isSyncWaiting = false;
    }
    /// Whether a sync is kept waiting now, or begins to wait within five seconds.
    bool HasSyncWaiting() {
        // The condition is checked before the wait, so a sync that was already waiting is seen at
        // once.
        std::unique_lock lock(mutex);
        return letGo.wait_for(lock, std::chrono::seconds(5), [&] { return isSyncWaiting; });
    }
    void LetGo() {
        const std::scoped_lock lock(mutex);
        isHolding = false;
        letGo.notify_all();
    }
};
// Atomic because a sync may come from another thread than the test's. It must be null again before
// the disk that it points to is gone.
std::atomic<SlowDisk*> g_slowDisk = nullptr;

/// A disk that refuses to keep anything, for the reason that a test gives, while it gives one.
std::atomic<int> g_diskFailure = 0;

/// The names that were renamed to others, from any thread, while a test listens.
struct Renames {
    // Guards the list, as several writers rename at the same time.
    std::mutex mutex;
    std::vector<std::string> from;
};
std::atomic<Renames*> g_renames = nullptr;

// The kernel gives the path with its links resolved, so tests compare it with canonical paths.
// When the link cannot be read the result is empty rather than an exception.
std::string PathOf(int handle) {
    std::error_code ignored;
    return fs::read_symlink(fmt::format("/proc/self/fd/{}", handle), ignored).string();
}

}  // namespace

// These stand in for the C library's own, so that a test can see when the disk is asked to keep what it was given.
extern "C" int fsync(int handle) {
    // RTLD_NEXT finds the definition that comes after this one, the C library's. Calling fsync by
    // its name here would call this function again without end.
    static const auto keep = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (g_diskSteps) g_diskSteps->push_back("sync " + PathOf(handle));
    if (SlowDisk* disk = g_slowDisk) disk->Hold();
    // Fails as the real call does, with -1 and the reason in errno, and without syncing anything.
    // Zero means that no failure is asked for.
    if (const int failure = g_diskFailure) {
        errno = failure;
        return -1;
    }
    return keep(handle);
}

// The noexcept matches the C library's own declaration of rename. The names are noted before the
// move, so a rename that then fails is listed too.
extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto move = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (g_diskSteps) g_diskSteps->push_back(fmt::format("rename {} {}", from, to));
    if (Renames* renames = g_renames) {
        const std::scoped_lock lock(renames->mutex);
        renames->from.emplace_back(from);
    }
    return move(from, to);
}

namespace {

using StorageTest = EngineFixture;

TEST_F(StorageTest, PreferencesSurviveARestart) {
    Preferences::SetInt("age", 3);
    Preferences::SetFloat("volume", 0.3f);
    Preferences::SetString("name", "Zoë\n");
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("age"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë\n");
    // A value of another type counts as missing, so the string gives the caller's default.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::Has("gone"));
}

/// What the file holds once a write that has begun has had time to end.
std::string ReadWhenWritten(const std::string& path) {
    // Waits for at most 100 times 50 ms, five seconds. It ends at the first read that succeeds, so
    // it only tells of a new write when the file was not there before.
    for (int tries = 0; tries < 100 && !Files::Read(path); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return Files::Read(path).value_or("");
}

TEST_F(StorageTest, PreferencesReachTheDiskWithoutACleanEnd) {
    Preferences::SetInt("age", 3);
    // A little over a second of frames is enough for a change to be written, without Save or the
    // end of the run.
    Run(1.1f);
    EXPECT_THAT(ReadWhenWritten(Preferences::FilePath()), testing::HasSubstr("age"));
}

TEST_F(StorageTest, TheGameGoesOnWhileTheDiskTakesItsTimeOverAChange) {
    SlowDisk disk;
    g_slowDisk = &disk;
    Preferences::SetInt("age", 3);
    Run(1.1f);
    // Had the frames synced by themselves, Run would have returned only after the hold had run
    // out, and no sync would be waiting now.
    EXPECT_TRUE(disk.HasSyncWaiting()) << "the frames waited for the disk";
    disk.LetGo();
    // Comes after LetGo, so that the save is not held up, and before the pointer is reset, so that
    // the write has ended while the disk still exists.
    Preferences::Save();
    g_slowDisk = nullptr;
    EXPECT_THAT(Files::Read(Preferences::FilePath()).value_or(""), testing::HasSubstr("age"));
}

TEST_F(StorageTest, DamagedPreferencesAreKeptAsideAndGiveTheDefaults) {
    // The 200 letters make the file longer than the 120 bytes that the first damage keeps, so the
    // cut surely loses its end.
    Preferences::SetString("name", std::string(200, 'a'));
    Preferences::Save();
    const std::string whole = Files::Read(Preferences::FilePath()).value_or("");
    // Valid JSON that is not an object counts as damage too. The random bytes need their length
    // given, since they hold a null byte at which a plain C string would end.
    const std::pair<const char*, std::string> kDamages[] = {
        {"Cut", whole.substr(0, 120)},
        {"Random", std::string("\x8F\x03\xE2\x00\x7F\x91\xFF\xFE", 8)},
        {"Empty", ""},
        {"NotAnObject", "[3]"},
    };
    const std::string path = Preferences::FilePath();
    for (const auto& [name, damaged] : kDamages) {
        SCOPED_TRACE(name);
        Files::Write(path, damaged);
        // The end of a run saves what has changed. The Save before each round leaves nothing to
        // write, so the damaged bytes are still there for the next start.
        Restart();
        EXPECT_EQ(Preferences::GetString("name", "none"), "none");
        EXPECT_TRUE(log.Contains(path + " is damaged"));
        EXPECT_TRUE(log.Contains("kept as " + path + ".unreadable"));

        Preferences::SetInt("age", 3);
        Preferences::Save();
        EXPECT_EQ(Files::Read(path + ".unreadable"), damaged);
        // Frees the plain name for the next round, as a second file set aside would get a numbered
        // one.
        fs::remove(path + ".unreadable");
    }
}

/// The entries of a folder, by name.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

constexpr int kMostAsides = 100;

/// Takes every name that a file at the path could be set aside as.
void TakeAsides(const std::string& path) {
    // The first name has no number and the rest count from 2: .unreadable, .unreadable2 and so on
    // to .unreadable100.
    for (int number = 1; number <= kMostAsides; ++number) {
        Files::Write(number == 1 ? path + ".unreadable" : fmt::format("{}.unreadable{}", path, number), "earlier");
    }
}

TEST_F(StorageTest, DamagedPreferencesThatCannotBeSetAsideAreKeptAsTheyAre) {
    const std::string path = Preferences::FilePath();
    const std::string damaged = R"({"age": 4, "na)";
    Files::Write(path, damaged);
    TakeAsides(path);
    Restart();
    // The 4 can still be made out in the cut text, but nothing is taken from a damaged file, so
    // the default comes back.
    EXPECT_EQ(Preferences::GetInt("age", -1), -1);
    EXPECT_TRUE(log.Contains(path + " is damaged (") && log.Contains("so it is kept as it is"));

    // The change is offered to the disk in three ways, by the frames, by Save and by the end of
    // the run, and none may replace the damaged file.
    Preferences::SetInt("age", 3);
    Run(1.1f);
    Preferences::Save();
    Restart();  // The end of a run saves too.
    EXPECT_EQ(Files::Read(path), damaged);
    EXPECT_EQ(Entries(DataFolder()).size(), 1u + kMostAsides) << "something else was written";
    EXPECT_TRUE(log.TakeError(path + " is damaged"));
}

TEST_F(StorageTest, UnreadablePreferencesThatCannotBeSetAsideAreKeptAsTheyAreAndNotWritten) {
    const std::string path = Preferences::FilePath();
    std::ofstream(path) << R"({"age": 4})";
    // One byte more than a read takes. The file is lengthened without writing its bytes, which
    // keeps this quick.
    fs::resize_file(path, Files::kMostBytes + 1);
    TakeAsides(path);
    Restart();
    EXPECT_EQ(Preferences::GetInt("age", -1), -1);
    EXPECT_TRUE(log.Contains(path + " cannot be read (it is larger than 64 MiB) and cannot be set aside"));

    // Two changes, each with time to be written, show that the refusal holds beyond the first
    // attempt.
    for (int age : {3, 5}) {
        Preferences::SetInt("age", age);
        Run(1.1f);
    }
    Restart();  // The end of a run saves too.
    EXPECT_EQ(fs::file_size(path), Files::kMostBytes + 1);
    EXPECT_EQ(Entries(DataFolder()).size(), 1u + kMostAsides) << "something else was written";
    EXPECT_TRUE(log.TakeError(path + " cannot be read ("));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const fs::path folder = DataFolder() / "new";
    const std::string path = folder / "save";
    ASSERT_TRUE(Files::Write(path, "old"));

    // The sync fails once the new bytes are in a file of their own but before the rename, so the
    // old file is untouched and the unfinished one has to be removed.
    g_diskFailure = EIO;
    Files::WriteError error;
    EXPECT_FALSE(Files::Write(path, "new", &error));
    g_diskFailure = 0;
    EXPECT_EQ(error.reason, std::strerror(EIO));
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_THAT(Entries(folder), testing::ElementsAre("save"));
}

TEST_F(StorageTest, ADiskWithoutRoomOrALimitOnTheSizeOfFilesIsToldOnceARunWhateverFailsAfter) {
    const std::string path = DataFolder() / "save";
    // Does as a writer does: a failure that concerns every writer goes to TellShared, and any
    // other is left for the writer to report. Returns which of the two it was.
    const auto fail = [&](int failure, std::string_view unsaved) {
        g_diskFailure = failure;
        Files::WriteError error;
        EXPECT_FALSE(Files::Write(path, "new", &error));
        g_diskFailure = 0;
        if (error.IsShared()) Files::TellShared(error, unsaved);
        return error.IsShared();
    };
    EXPECT_FALSE(fail(EIO, "the settings are not saved")) << "the writer says it as its own";
    EXPECT_TRUE(fail(ENOSPC, "the settings are not saved"));
    EXPECT_TRUE(fail(EDQUOT, "the news are not kept"));
    EXPECT_TRUE(fail(ENOSPC, "the settings are not saved"));
    EXPECT_TRUE(fail(EFBIG, "the news are not kept"));
    EXPECT_TRUE(fail(EFBIG, "the settings are not saved"));
    // Six failures give two warnings. EIO is not shared, ENOSPC and EDQUOT count as one full disk,
    // and EFBIG has a warning of its own. Each warning names what was unsaved when its cause first
    // came up.
    EXPECT_THAT(log.Warnings(),
                testing::ElementsAre("The disk is full, so the settings are not saved, and nothing else "
                                     "is saved either until there is room on it",
                                     "The system limits the size of the files that the game writes, so the news are "
                                     "not kept, and nothing larger is saved either"));

    // A new run tells again. This time EDQUOT comes first, so the warning about the full disk
    // names the news.
    Restart();
    EXPECT_TRUE(fail(EDQUOT, "the news are not kept"));
    EXPECT_EQ(log.Count("The disk is full, so the news are not kept"), 1);
}

// Whoever may write there, as root may in a folder that it owns but that is not to be written.
TEST_F(StorageTest, NothingIsWrittenMadeOrMovedInADataFolderThatTheRunOnlyReads) {
    const std::string saved = DataFolder() / "save";
    ASSERT_TRUE(Files::Write(saved, "old"));
    Restart(1, DataFolderUse::Read);

    Files::WriteError error;
    EXPECT_FALSE(Files::Write(saved, "new", &error));
    EXPECT_TRUE(error.IsShared()) << "the start has said it";
    // Must add no warning, as the last check of the test confirms.
    Files::TellShared(error, "the settings are not saved");
    EXPECT_FALSE(Files::Write(DataFolder() / "Data/New/save", "new"));
    EXPECT_FALSE(Files::MakeFolder(DataFolder() / "Made"));
    EXPECT_FALSE(Files::SetAside(saved));
    EXPECT_FALSE(Files::Remove(saved));
    EXPECT_EQ(Files::Read(saved), "old");
    EXPECT_THAT(Entries(DataFolder()), testing::ElementsAre("save"));
    EXPECT_THAT(log.Warnings(), testing::IsEmpty());
}

TEST_F(StorageTest, WritersOfOneFileEachLeaveItWholeUnderANameOfTheirOwn) {
    constexpr int kWriters = 4;
    constexpr int kWrites = 25;
    constexpr size_t kShortest = 50'000;
    const fs::path folder = DataFolder() / "Data";
    const std::string path = folder / "seen.data";
    // An edition is its writer's letter, as many times over as its number says, so that a mix shows.
    const auto edition = [](int writer, int write) { return std::string(kShortest + write, char('a' + writer)); };
    // Writer 2 at write 7 leaves 50,007 times the letter c. A file cut below 50,000 bytes fails by
    // its length, and a mix of two writers by its second letter.
    const auto isWhole = [](const std::string& text) {
        return text.size() >= kShortest && text.size() < kShortest + kWrites && text[0] >= 'a' &&
               text[0] < 'a' + kWriters && text.find_first_not_of(text[0]) == std::string::npos;
    };
    // The file has to exist before the reader starts, which would report a missing one as a fault.
    // It is also written before the renames are listened to, so it is not counted below.
    ASSERT_TRUE(Files::Write(path, edition(0, 0)));

    Renames renames;
    g_renames = &renames;
    std::mutex mutex;
    std::vector<std::string> faults;
    const auto report = [&](std::string fault) {
        const std::scoped_lock lock(mutex);
        faults.push_back(std::move(fault));
    };
    std::atomic<bool> isWriting = true;
    std::jthread reader([&] {
        while (isWriting) {
            const std::optional<std::string> text = Files::Read(path);
            if (!text || !isWhole(*text))
                report(fmt::format("read {} bytes, not a whole file", text ? text->size() : 0));
        }
    });
    {
        // The threads join when this vector goes out of scope, so all writes have ended before the
        // reader is told to stop.
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            writers.emplace_back([&, writer] {
                for (int write = 0; write < kWrites; ++write) {
                    Files::WriteError error;
                    if (!Files::Write(path, edition(writer, write), &error)) report("a write failed: " + error.reason);
                }
            });
        }
    }
    isWriting = false;
    // From here on no other thread of the test runs, so the faults and the renames can be read
    // without their locks.
    reader.join();
    g_renames = nullptr;

    EXPECT_THAT(faults, testing::IsEmpty());
    // A set drops repeated names, so 4 writers with 25 writes each must leave 100 different ones.
    EXPECT_EQ(std::set(renames.from.begin(), renames.from.end()).size(), kWriters * kWrites)
        << "writes shared a name for their new bytes";
    EXPECT_THAT(Entries(folder), testing::ElementsAre("seen.data"));
    EXPECT_TRUE(isWhole(Files::Read(path).value_or("")));
}

TEST_F(StorageTest, AReadTakesNoMoreThanItsBoundWhateverTheFileSaysOfItsSize) {
    const std::string sizeless = "/proc/self/maps";  // Says it is empty, and is written as it is read.
    EXPECT_THAT(Files::Read(sizeless).value_or(""), testing::HasSubstr("["));
    // Without a place for the reason, the read logs it by itself. The next call passes one and
    // must log nothing, so the count stays at 1.
    EXPECT_FALSE(Files::Read(sizeless, nullptr, 16));
    EXPECT_TRUE(log.Contains(sizeless + " cannot be read: it grew larger than 16 bytes while it was read"));
    std::string error;
    EXPECT_FALSE(Files::Read(sizeless, &error, 16));
    EXPECT_EQ(error, "it grew larger than 16 bytes while it was read");
    EXPECT_EQ(log.Count(sizeless), 1) << "a reader that takes the reason says it in its own words";
}

TEST_F(StorageTest, AReadKeepsNoMoreMemoryThanTheFileHolds) {
    // The pictures keep what they read for as long as they are used, a few hundred of them at once.
    for (const std::size_t size : {std::size_t{1000}, std::size_t{100'000}}) {
        const std::string path = (DataFolder() / "kept.svg").string();
        ASSERT_TRUE(Files::Write(path, std::string(size, 'x')));
        const std::optional<std::string> bytes = Files::Read(path);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(bytes->size(), size);
        // Allows an eighth more than the size: 1,125 bytes for 1,000, and 112,500 for 100,000. A
        // buffer that doubled as it grew could hold far more.
        EXPECT_LE(bytes->capacity(), size + size / 8) << size;
    }
}

TEST_F(StorageTest, NamesAndRemovalsStayInTheirFolder) {
    for (const char* name : {"", "..", "../a", "/etc/a", "a\\b", "a\n"}) EXPECT_FALSE(Files::IsSafeName(name)) << name;
    // Two dots are refused as a whole name, not within one, and letters beyond ASCII are allowed.
    EXPECT_TRUE(Files::IsSafeName("th_3..é.png"));
    // Paths are compared by their parts once put in order: the first comes down to /data/cache/b.
    // The next one merely begins with the same letters as the folder.
    EXPECT_TRUE(Files::IsInside("/data/cache//a/../b", "/data/cache/"));
    EXPECT_FALSE(Files::IsInside("/data/cache2/b", "/data/cache"));

    const TempFolder elsewhere;
    const std::string outside = elsewhere.Write("keep", "me");
    // The relative path climbs out with "..", so the whole begins with the data folder's path and
    // still leads elsewhere.
    EXPECT_FALSE(Files::Remove(DataFolder() / fs::relative(outside, DataFolder())));
    EXPECT_FALSE(Files::Remove(DataFolder()));
    EXPECT_TRUE(Files::Exists(outside));
}

// Each save said "File exists", for the file standing where the folder was to be made again.
TEST_F(StorageTest, PreferencesThatCannotBeSavedSayWhyOnce) {
    fs::remove_all(DataFolder());
    ASSERT_TRUE(Files::Write(DataFolder().string() + ".file", "mine"));
    // A plain file now stands where the data folder was, so nothing can be made below it and each
    // save fails for the same reason.
    fs::rename(DataFolder().string() + ".file", DataFolder());
    for (int save = 0; save < 3; ++save) {
        Preferences::SetInt("volume", save);
        Preferences::Save();
    }
    const std::string failure =
        (DataFolder() / "preferences.json").string() +
        ": the preferences could not be saved: " + std::make_error_code(std::errc::not_a_directory).message();
    EXPECT_THAT(log.Errors(), testing::ElementsAre(failure));
    log.TakeError(failure);
    // The file has to make way before the restart, so that the next run can have its folder again.
    fs::remove(DataFolder());
    Restart();
}

/// A process of mounts of its own, in which a folder is bound onto another for as long as this lives, as a person may
/// bind a folder of photos into the data folder. The files as it sees them are below `Seen`.
class BoundFolder {
public:
    // The child makes the mount and answers with one byte, and the parent waits for it, so the
    // folder is bound, or known not to be, when this returns. Without the right to mount, the
    // answer is n and IsBound is false.
    BoundFolder(const fs::path& source, const fs::path& target) {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) return;
        m_child = fork();
        if (m_child == 0) {
            // The child waits for ever, so it must be killed when the test program ends without
            // running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The order matters: first mounts of its own, then all of them made private so that
            // nothing spreads back to the rest of the system, and only then the binding.
            const bool isBound = unshare(CLONE_NEWNS) == 0 &&
                                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                 mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
            const char answer = isBound ? 'y' : 'n';
            if (write(ready[1], &answer, 1) != 1) _exit(1);
            // The mounts and the view below /proc last only as long as this process does.
            for (;;) pause();
        }
        // With its own writing end closed, the parent's read ends when the child dies without
        // answering, where it would otherwise wait for ever.
        close(ready[1]);
        char answer = 'n';
        m_isBound = m_child > 0 && read(ready[0], &answer, 1) == 1 && answer == 'y';
        close(ready[0]);
    }
    BoundFolder(const BoundFolder&) = delete;
    BoundFolder& operator=(const BoundFolder&) = delete;
    ~BoundFolder() {
        // Also keeps -1 from kill, which would take it to mean every process that this one may
        // signal.
        if (m_child <= 0) return;
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }

    bool IsBound() const { return m_isBound; }
    fs::path Seen(const fs::path& path) const {
        // The leading slash has to go, since appending an absolute path would replace everything
        // before it. For process 42, /tmp/a becomes /proc/42/root/tmp/a.
        return fs::path("/proc") / std::to_string(m_child) / "root" / path.relative_path();
    }

private:
    pid_t m_child = -1;
    bool m_isBound = false;
};

// A bound folder shares the device of the data folder when it is of the same file system, and once lost every photo.
TEST_F(StorageTest, NothingIsRemovedOrClearedThroughAFolderBoundIntoTheDataFolder) {
    const TempFolder photos;
    // The last name is that of an unfinished write, which ClearUnfinished would remove if it went
    // into the bound folder.
    const fs::path mine[] = {photos.Write("beach.jpg", "mine"), photos.Write("2019/snow.jpg", "mine"),
                             photos.Write(".th_1.png.Ab12Cd.stonelay-part", "mine")};
    const fs::path popups = DataFolder() / "Data/popups.data";
    Files::Write(popups, "5,9");
    const fs::path unfinished = DataFolder() / "Data/.popups.data.Zz99Yy.stonelay-part";
    Files::Write(unfinished, "5,");
    fs::create_directories(DataFolder() / "Data/News");
    const BoundFolder bound(photos.Path(), DataFolder() / "Data/News");
    if (!bound.IsBound()) GTEST_SKIP() << "no folder can be bound here";
    const fs::path seen = bound.Seen(DataFolder());
    // The binding exists only for the child, so the engine has to reach the data folder through
    // the child's view.
    RestartAt(seen);

    Files::ClearUnfinished(seen);
    EXPECT_FALSE(fs::exists(unfinished)) << "what is the data folder's own was not cleared";
    EXPECT_FALSE(Files::Remove(seen / "Data/News"));
    EXPECT_FALSE(Files::Remove(seen / "Data/News/2019"));
    // Fails because the bound folder in it has to stay, yet the data folder's own files below Data
    // are removed, as the check of popups shows.
    EXPECT_FALSE(Files::Remove(seen / "Data"));
    for (const fs::path& file : mine) EXPECT_EQ(Files::Read(file), "mine") << file;
    EXPECT_FALSE(fs::exists(popups)) << "what is the data folder's own was not removed";
    Restart();  // While the folder is still seen there, which the run's last save writes.
}

/// Puts in the place of a file something that is there but cannot be read, and tells whether it is still whole.
struct Obstacle {
    const char* name;
    void (*make)(const fs::path& path);
    bool (*isWhole)(const fs::path& path);
    bool needsUser = false;  ///< The administrator reads any file, whatever its permissions.
};

// clang-format off
const Obstacle kObstacles[] = {
    {"Folder",
     [](auto& path) { fs::create_directories(path); std::ofstream(path / "keep") << "mine"; },
     [](auto& path) { return Files::Read(path / "keep") == "mine"; }},
    {"LinkInALoop",
     [](auto& path) { fs::create_symlink(path.filename(), path); },
     [](auto& path) { return fs::is_symlink(path); }},
    {"NoPermission",
     [](auto& path) { std::ofstream(path) << R"({"age": 5})"; fs::permissions(path, fs::perms::none); },
     [](auto& path) {
         // Setting the file aside keeps its permissions, so it must be made readable before its
         // text can be compared.
         fs::permissions(path, fs::perms::owner_read);
         return Files::Read(path) == R"({"age": 5})"; },
     true},
    {"LargerThanAReadTakes",
     [](auto& path) { std::ofstream(path) << R"({"age": 5})"; fs::resize_file(path, Files::kMostBytes + 1); },
     [](auto& path) { std::error_code gone; return fs::file_size(path, gone) == Files::kMostBytes + 1; }},
};
// clang-format on

TEST_F(StorageTest, UnreadablePreferencesAreNamedAndKept) {
    for (const Obstacle& obstacle : kObstacles) {
        if (obstacle.needsUser && geteuid() == 0) continue;
        SCOPED_TRACE(obstacle.name);
        const fs::path path = Preferences::FilePath();
        // Clears away the preferences that the round before saved, since each obstacle needs the
        // path to be free.
        fs::remove_all(path);
        obstacle.make(path);
        Restart();
        EXPECT_EQ(Preferences::GetInt("age", -1), -1);
        EXPECT_TRUE(log.Contains(path.string() + " cannot be read"));

        Preferences::SetInt("age", 3);
        Preferences::Save();
        Restart();
        EXPECT_EQ(Preferences::GetInt("age", -1), 3);
        // The obstacle itself must have been moved, not a copy of what it holds. A link is checked
        // only for being one, because under its new name it no longer points to itself.
        EXPECT_TRUE(obstacle.isWhole(path.string() + ".unreadable"));
        fs::remove_all(path.string() + ".unreadable");
    }
}

TEST_F(StorageTest, ASaveIsOnTheDiskBeforeAndAfterItsRename) {
    const std::string cache = DataFolder() / "Data" / "News" / "news.data";
    const std::pair<std::string, std::function<void()>> saves[] = {
        {Preferences::FilePath(),
         [] {
             Preferences::SetInt("age", 3);
             Preferences::Save();
         }},
        {cache, [&] { Files::Write(cache, "3,7"); }},
    };
    for (const auto& [path, save] : saves) {
        SCOPED_TRACE(path);
        // Made before the steps are noted, as making a folder syncs too and would add steps of its
        // own.
        Files::MakeFolder(fs::path(path).parent_path());
        std::vector<std::string> steps;
        g_diskSteps = &steps;
        save();
        g_diskSteps = nullptr;
        // The new bytes are synced before the rename, or a power cut could leave the name on a
        // file without them. The folder is synced after it, so that the new name is kept as well.
        ASSERT_EQ(steps.size(), 3u);
        // The size of "rename" is 7, as it counts the closing null, which stands here for the
        // space. From "rename /d/.a.Ab12Cd.stonelay-part /d/a" this takes what lies between
        // position 7 and the space before /d/a.
        const std::string unfinished =
            steps[1].substr(std::size("rename"), steps[1].find(' ' + path) - std::size("rename"));
        EXPECT_THAT(
            fs::path(unfinished).filename().string(),
            testing::MatchesRegex("\\." + fs::path(path).filename().string() + "\\.[A-Za-z0-9]{6}\\.stonelay-part"));
        // After the rename the unfinished name is gone, so its path is resolved with the call that
        // accepts a missing file.
        EXPECT_THAT(steps, testing::ElementsAre("sync " + fs::weakly_canonical(unfinished).string(),
                                                fmt::format("rename {} {}", unfinished, path),
                                                "sync " + fs::canonical(fs::path(path).parent_path()).string()));
    }
}

TEST_F(StorageTest, AFolderThatIsMadeIsOnTheDiskInItsParent) {
    const fs::path top = DataFolder() / "made";
    // Resolving needs the folder to exist, so this is called only after the maker has run.
    const auto synced = [](const fs::path& folder) { return "sync " + fs::canonical(folder).string(); };
    const std::string file = top / "saves" / "seen.data";
    const std::pair<std::string, std::function<void()>> makers[] = {
        {"a folder", [&] { Files::MakeFolder(top / "saves"); }},
        {"a save", [&] { Files::Write(file, "3,7"); }},
    };
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        fs::remove_all(top);
        std::vector<std::string> steps;
        g_diskSteps = &steps;
        make();
        g_diskSteps = nullptr;
        ASSERT_GE(steps.size(), 2u);
        // Each new folder is synced in the one above it, from the top down: made in the data
        // folder, then saves in made. A save goes on with steps of its own, so only the first two
        // are compared.
        EXPECT_THAT(std::vector(steps.begin(), steps.begin() + 2),
                    testing::ElementsAre(synced(DataFolder()), synced(top)));
    }
    EXPECT_EQ(Files::Read(file), "3,7");
}

TEST_F(StorageTest, AskingWhatMayBeDoneInAFolderMakesNothing) {
    const fs::path missing = DataFolder() / "Missing";
    std::string reason;
    // A missing folder gives None and the system's reason, and must not be made in order to find
    // out.
    EXPECT_EQ(Files::FolderAccess(missing, &reason), Files::Access::None);
    EXPECT_EQ(reason, std::strerror(ENOENT));
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(Files::FolderAccess(DataFolder()), Files::Access::ReadAndWrite);
}

}  // namespace
