#include "engine/platform/Links.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Launch.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/platform/Device.h"
#include "engine/platform/Process.h"
#include "support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// Far longer than a program takes to start, on a busy machine too.
constexpr std::chrono::seconds kLongestStart(10);

using LinksTest = EngineFixture;

TEST_F(LinksTest, OnlyWebMailAndStoreLinksOpen) {
    std::vector<std::string> opened;
    Links::Intercept([&](const std::string& link) { opened.push_back(link); });

    for (const char* link : {"", ":", "file:///etc/passwd", "javascript:x", "--help", "?utm=http://a", " http://a"}) {
        EXPECT_FALSE(Links::Open(link)) << link;
    }
    for (const char* link : {"HTTPS://a.example/b c", "mailto:a@b.example", "market://details?id=a", "amzn://apps"}) {
        EXPECT_TRUE(Links::Open(link)) << link;
    }
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "HTTPS://a.example/b%20c");
}

std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// A stand-in for the desktop's opener of links, first on the path, which writes down what it was given and then
/// waits as itself, with the descriptors that it was started with, so that the test can see them.
class StandInOpener {
public:
    StandInOpener() {
        const fs::path script = m_folder.Write("xdg-open", fmt::format(R"(#!/bin/sh
printf '%s\n' "$#" "$1" > "{0}/given"
echo $$ > "{0}/started.new" && mv "{0}/started.new" "{0}/started"
exec sleep 30
)",
                                                                       m_folder.Path().string()));
        fs::permissions(script, fs::perms::owner_all);
    }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;
    ~StandInOpener() {
        if (m_started > 0) kill(m_started, SIGKILL);
    }

    const fs::path& Folder() const { return m_folder.Path(); }

    /// Its process once it waits as itself; 0 when it did not start within the time.
    pid_t WaitForStart() {
        for (const auto end = std::chrono::steady_clock::now() + kLongestStart;
             m_started == 0 && std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
            const std::string started = Read(Folder() / "started");
            if (started.empty()) continue;
            const pid_t process = std::stoi(started);
            if (Read(fmt::format("/proc/{}/comm", process)) == "sleep\n") m_started = process;
        }
        return m_started;
    }

    /// How many arguments it was given and the first, a line each.
    std::string Given() const { return Read(Folder() / "given"); }

private:
    TempFolder m_folder;
    pid_t m_started = 0;
};

/// The flags of the open file description that the process's descriptor stands for.
int FlagsOf(pid_t process, int descriptor) {
    std::istringstream info(Read(fmt::format("/proc/{}/fdinfo/{}", process, descriptor)));
    for (std::string name, value; info >> name >> value;) {
        if (name == "flags:") return std::stoi(value, nullptr, 8);
    }
    return -1;
}

std::vector<int> DescriptorsOf(pid_t process) {
    std::vector<int> descriptors;
    for (const auto& entry : fs::directory_iterator(fmt::format("/proc/{}/fd", process))) {
        descriptors.push_back(std::stoi(entry.path().filename().string()));
    }
    std::ranges::sort(descriptors);
    return descriptors;
}

/// In a process of its own, started with its output and error streams on `output`, set up as the game's start sets
/// itself up, and holding open what a game holds, as its display's connection and its fonts; ends with 0 once the
/// opener has started.
[[noreturn]] void OpenAsTheGameDoes(const StandInOpener& opener, const std::string& link, int output) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    setenv("PATH", (opener.Folder().string() + ":" + getenv("PATH")).c_str(), 1);
    Process::OpenClosedStandardStreams();
    Process::KeepOutputsFromBlocking();
    [[maybe_unused]] const int font = open("/proc/self/exe", O_RDONLY);
    int connection[2];
    socketpair(AF_UNIX, SOCK_STREAM, 0, connection);
    const TempFolder data;
    const Engine engine(
        {.contentFolder = Device::DefaultContentFolder(app::kName), .dataFolder = data.Path(), .usesDevices = true});
    const bool isOpened = Links::Open(link);
    for (const auto end = std::chrono::steady_clock::now() + kLongestStart;
         !fs::exists(opener.Folder() / "started") && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    _exit(isOpened ? EXIT_SUCCESS : EXIT_FAILURE);
}

// A browser that the game started got its streams made not to block, which a program that did not make them so may
// fail to write, and the game's connections and font files.
TEST(LinksDeathTest, TheOpenerGetsTheStreamsAsTheGameWasGivenThemAndNoOtherDescriptor) {
    // Forked as it stands, since the child needs the stand-in that the test made.
    GTEST_FLAG_SET(death_test_style, "fast");
    StandInOpener opener;
    const std::string link = "https://a.example/?q=$(touch x);y&z";
    // A pipe, which the game makes a way of its own into, and which the opener may hold after the game has ended.
    int output[2];
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    EXPECT_EXIT(OpenAsTheGameDoes(opener, link, output[1]), testing::ExitedWithCode(EXIT_SUCCESS), "");
    close(output[1]);
    const pid_t started = opener.WaitForStart();
    ASSERT_GT(started, 0);
    EXPECT_EQ(opener.Given(), "1\n" + Url::EscapeIllegal(link) + "\n");
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        const int flags = FlagsOf(started, stream);
        ASSERT_GE(flags, 0);
        EXPECT_EQ(flags & O_NONBLOCK, 0) << stream;
    }
    EXPECT_EQ(fs::read_symlink(fmt::format("/proc/{}/fd/0", started)), "/dev/null");
    EXPECT_THAT(DescriptorsOf(started), testing::ElementsAre(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO));
    close(output[0]);
}

}  // namespace
