/*
 * Checks that a folder lock keeps out other processes and other holders in the same process, and
 * ends with its holder. A forked child takes the lock and reports through a pipe, so that the test
 * can kill it while it holds the lock.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>

#include "engine/platform/FolderLock.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;
using State = FolderLock::State;

namespace {

/// Takes the lock in a child process, which then waits to be killed, and returns the child once it holds it.
pid_t HoldInAChild(const std::filesystem::path& folder) {
    int report[2];
    const pid_t child = pipe(report) == 0 ? fork() : -1;
    if (child < 0) throw std::system_error(errno, std::generic_category());
    if (child == 0) {
        const FolderLock lock = FolderLock::Take(folder);
        const char held = lock.GetState() == State::Held ? 'y' : 'n';
        // The child leaves by _exit, so that it does not run the exit handlers it inherited from
        // the test program.
        if (write(report[1], &held, 1) != 1) _exit(EXIT_FAILURE);
        pause();
        _exit(EXIT_SUCCESS);
    }
    // With its own write end closed, the parent's read returns 0 if the child dies before
    // reporting, instead of waiting forever.
    close(report[1]);
    char held = 0;
    const bool hasReported = read(report[0], &held, 1) == 1;
    close(report[0]);
    EXPECT_TRUE(hasReported && held == 'y') << "the child could not take the lock";
    return child;
}

void Kill(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child makes sure that it has ended, and its lock with it, before the test
    // takes the lock again.
    waitpid(child, &status, 0);
}

TEST(FolderLock, KeepsOthersOutUntilItsProcessEndsHoweverItEnds) {
    const TempFolder data;
    const std::filesystem::path folder = data.Path() / "saves";
    const pid_t holder = HoldInAChild(folder);
    EXPECT_EQ(FolderLock::Take(folder).GetState(), State::TakenElsewhere);
    Kill(holder);

    // Held in an optional so that reset can release it in the middle of the test.
    std::optional<FolderLock> lock = FolderLock::Take(folder);
    EXPECT_EQ(lock->GetState(), State::Held);
    // The lock counts per holder, so a second one in the same process is turned away too.
    EXPECT_EQ(FolderLock::Take(folder).GetState(), State::TakenElsewhere) << "one process, two holders";
    lock.reset();
    EXPECT_EQ(FolderLock::Take(folder).GetState(), State::Held);
}

TEST(FolderLock, AFolderThatCannotBeLockedIsNamedAndKeepsNobodyOut) {
    const TempFolder data;
    // A plain file stands where the folder should be, so no lock can be made in it.
    const std::filesystem::path folder = data.Write("taken", "a file in the folder's place");
    LogCapture log;
    EXPECT_EQ(FolderLock::Take(folder).GetState(), State::NotLockable);
    EXPECT_TRUE(log.Contains(folder.string() + " cannot be locked"));
    // The failure is logged, but not as an error.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
