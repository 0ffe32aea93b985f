#include "engine/platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"

// The environment of the program, which those it starts get as theirs.
extern char** environ;

// The standard streams, and the programs that this one starts with them.
namespace engine::Process {
namespace {

/// The standard streams as they were given, by their numbers.
std::array<int, 3> g_givenStreams = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};

bool IsOpen(int descriptor) {
    return fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF;
}

/// A way of its own into what the standard stream leads to, which never blocks; -1 when the stream is a file, which
/// never keeps a writer waiting and where a way of its own would write over what the other one writes.
int OpenWithoutBlocking(int stream) {
    struct stat about {};
    if (fstat(stream, &about) != 0 || !(S_ISFIFO(about.st_mode) || S_ISCHR(about.st_mode))) return -1;
    const std::string path = "/proc/self/fd/" + std::to_string(stream);
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool ReopenWithoutBlocking(int stream) {
    const int own = OpenWithoutBlocking(stream);
    if (own < 0) return false;
    const bool isDone = dup2(own, stream) >= 0;
    close(own);
    return isDone;
}

/// Programs that ended and that no thread could be had to wait for, which are waited for at the next start, so that
/// none stays among the processes long after it ended.
struct Unwaited {
    std::mutex mutex;
    std::vector<pid_t> programs;
};

Unwaited& TheUnwaited() {
    static Unwaited unwaited;
    return unwaited;
}

void WaitFor(pid_t program) {
    if (Detach([program] { waitpid(program, nullptr, 0); })) return;
    Unwaited& unwaited = TheUnwaited();
    const std::scoped_lock lock(unwaited.mutex);
    unwaited.programs.push_back(program);
}

void WaitForThoseThatEnded() {
    Unwaited& unwaited = TheUnwaited();
    const std::scoped_lock lock(unwaited.mutex);
    std::erase_if(unwaited.programs, [](pid_t program) { return waitpid(program, nullptr, WNOHANG) != 0; });
}

/// What the started program's descriptors become: its own streams, and nothing else of this program's.
class StreamsOfStarted {
public:
    StreamsOfStarted() {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_adddup2(&m_actions, GivenStream(stream), stream);
        }
        posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1);
    }
    StreamsOfStarted(const StreamsOfStarted&) = delete;
    StreamsOfStarted& operator=(const StreamsOfStarted&) = delete;
    ~StreamsOfStarted() { posix_spawn_file_actions_destroy(&m_actions); }

    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

/// Every signal handled as by default and none blocked, whatever this program does with them, in a session of its own.
class WayOfStarted {
public:
    WayOfStarted() {
        posix_spawnattr_init(&m_attributes);
        sigset_t signals;
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&m_attributes, &signals);
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&m_attributes, &signals);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    }
    WayOfStarted(const WayOfStarted&) = delete;
    WayOfStarted& operator=(const WayOfStarted&) = delete;
    ~WayOfStarted() { posix_spawnattr_destroy(&m_attributes); }

    const posix_spawnattr_t* Attributes() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes;
};

}  // namespace

void OpenClosedStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (IsOpen(stream)) continue;
        const int opened = open("/dev/null", O_RDWR);
        if (opened < 0 || opened == stream) continue;
        dup2(opened, stream);
        close(opened);
    }
}

void KeepOutputsFromBlocking() {
    // O_NONBLOCK belongs to the open file description, which the shell and every other program on the same terminal or
    // pipe share with this one, so that setting it on the stream given would make their writes fail too: the program
    // opens a description of its own instead, and keeps the one given, close-on-exec, for what may wait.
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        const int given = fcntl(stream, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (given < 0) continue;
        if (ReopenWithoutBlocking(stream)) {
            g_givenStreams.at(stream) = given;
        } else {
            close(given);
        }
    }
    Log::WriteWaitingLinesTo(GivenStream(STDERR_FILENO));
}

int GivenStream(int stream) {
    return g_givenStreams.at(stream);
}

std::error_code Start(const std::vector<std::string>& command) {
    WaitForThoseThatEnded();
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const StreamsOfStarted streams;
    const WayOfStarted way;
    pid_t started = -1;
    if (const int error =
            posix_spawnp(&started, arguments[0], streams.Actions(), way.Attributes(), arguments.data(), environ)) {
        return {error, std::generic_category()};
    }
    WaitFor(started);
    return {};
}

}  // namespace engine::Process
