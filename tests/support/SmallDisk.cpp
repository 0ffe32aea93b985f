#include "support/SmallDisk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Json.h"
#include "engine/platform/Files.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

extern char** environ;

namespace SmallDisk {
namespace {

/// Where the small disk is, in the process that has it.
constexpr char kVariable[] = "STONELAY_SMALL_DISK";
/// Room for a game's first start, with the sample news cached, and for few files more, so that it fills at once.
constexpr char kOptions[] = "size=8m,nr_inodes=400,mode=0700";
constexpr int kNoDisk = 77;

/// What the process that mounts the disk needs, made before it is started: after a fork it may only call the system.
struct Launch {
    std::string program = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::string userMap = fmt::format("{0} {0} 1", getuid());
    std::string groupMap = fmt::format("{0} {0} 1", getgid());

    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }
};

bool WriteOnce(const char* path, const std::string& text) {
    const int file = open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool isWritten = write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(file);
    return isWritten;
}

/// A space of mounts of its own: the administrator's, or else one within a space of users of its own, where this user
/// stands for itself.
bool OwnMounts(const Launch& launch) {
    if (unshare(CLONE_NEWNS) == 0) return true;
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteOnce("/proc/self/setgroups", "deny") &&
           WriteOnce("/proc/self/uid_map", launch.userMap) && WriteOnce("/proc/self/gid_map", launch.groupMap);
}

/// In the forked process, which has one thread: nothing that it mounts is seen outside it.
[[noreturn]] void MountAndRun(Launch& launch, const char* disk) {
    if (!OwnMounts(launch) || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("stonelay-small-disk", disk, "tmpfs", 0, kOptions) != 0) {
        _exit(kNoDisk);
    }
    const std::vector<char*> arguments = Launch::Pointers(launch.arguments);
    const std::vector<char*> environment = Launch::Pointers(launch.environment);
    execve(launch.program.c_str(), arguments.data(), environment.data());
    _exit(kNoDisk);
}

/// Whether the report that the run on the small disk wrote says that its one test ran to its end and passed.
bool HasPassed(const fs::path& report) {
    const std::optional<engine::Json> json = engine::Json::Parse(engine::Files::Read(report).value_or(""));
    if (!json) return false;
    const engine::Json& test = (*json)["testsuites"][0]["testsuite"][0];
    return (*json)["tests"].AsInt(0) == 1 && (*json)["failures"].AsInt(1) == 0 &&
           test["result"].AsString("") == "COMPLETED";
}

}  // namespace

bool IsUnder() {
    return std::getenv(kVariable) != nullptr;
}

void RunUnder() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const TempFolder disk;
    const TempFolder record;
    const fs::path report = record.Path() / "report.json";

    Launch launch;
    launch.arguments = {launch.program, fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name()),
                        "--gtest_output=json:" + report.string()};
    // The temporary files of this process are not those of the run on the small disk.
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("TMPDIR=")) launch.environment.emplace_back(*variable);
    }
    launch.environment.push_back(fmt::format("{}={}", kVariable, disk.Path().string()));
    launch.environment.push_back("TMPDIR=" + disk.Path().string());

    const pid_t child = fork();
    ASSERT_GE(child, 0) << "no process could be started";
    if (child == 0) MountAndRun(launch, disk.Path().c_str());
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoDisk) GTEST_SKIP() << "no small disk can be mounted here";
    const bool hasPassed = WIFEXITED(status) && WEXITSTATUS(status) == 0 && HasPassed(report);
    EXPECT_TRUE(hasPassed) << "the test failed on its small disk, as it says above";
}

void Fill() {
    const fs::path disk = std::getenv(kVariable);
    const int filler = open((disk / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(filler, 0);
    const std::string chunk(64 << 10, '\0');
    while (write(filler, chunk.data(), chunk.size()) > 0) {
    }
    close(filler);
    for (int number = 0;; ++number) {
        const int file = open((disk / fmt::format("empty{}", number)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0) break;
        close(file);
    }
}

}  // namespace SmallDisk
