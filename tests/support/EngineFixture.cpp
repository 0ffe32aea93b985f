/*
 * Owns the engine that a test runs in and replaces it on a restart. Every start goes through
 * Begin, while the data folder, the added content and the log outlive the engine, so a second run
 * can find what the first one left. Step runs the frames, and Run and RunUntil turn seconds into a
 * number of them.
 */
#include "support/EngineFixture.h"

#include "app/Launch.h"
#include "engine/content/Assembly.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "support/OffscreenWindow.h"
#include "support/TestClock.h"

using namespace engine;

EngineFixture::EngineFixture() {
    Restart();
}

EngineFixture::~EngineFixture() {
    // The engine ends first, so that errors logged during its shutdown are reported too.
    m_engine.reset();
    for (const std::string& error : log.Errors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void EngineFixture::Restart(std::uint64_t seed, DataFolderUse use) {
    // A run without a data folder is told nothing more, so that nothing but the folder's absence keeps it from writing.
    Begin(seed, use == DataFolderUse::None ? std::filesystem::path() : m_data.Path(), use != DataFolderUse::Read);
}

void EngineFixture::RestartAt(const std::filesystem::path& dataFolder) {
    Begin(1, dataFolder, /*isDataFolderWritable=*/true);
}

void EngineFixture::Begin(std::uint64_t seed, const std::filesystem::path& dataFolder, bool isDataFolderWritable) {
    m_engine.reset();
    m_engine.emplace(EngineOptions{.contentFolder = Device::DefaultContentFolder(app::kName),
                                   .dataFolder = dataFolder,
                                   .isDataFolderWritable = isDataFolderWritable,
                                   .seed = seed,
                                   .wallClockAtLaunch = TestClock(seed)});
    // Each new engine has the added content mounted again, so files from before a restart stay
    // available.
    Assets::Mount(m_extraContent.Path());
}

void EngineFixture::OpenWindow(int width, int height) {
    m_window = OpenOffscreenWindow(width, height);
    Screen::Resize(width, height);
}

void EngineFixture::Step(int frames) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): there is an engine from the fixture's start to its end.
    for (int i = 0; i < frames; ++i) m_engine->Frame();
}

void EngineFixture::Run(float seconds) {
    Step(RoundToInt(seconds / Time::kPhysicsStep));
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and once more after the last: a budget of two
    // frames gives three tests.
    for (int left = RoundToInt(seconds / Time::kPhysicsStep); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

SceneObject& EngineFixture::Spawn(const std::string& yaml) {
    const std::vector<Transform*> roots = Assembly::Populate(Scenes::Active(), Node::Parse(yaml));
    // Waking waits until the whole list is built, so an object that wakes does so with the others
    // already there. With an empty list, at(0) below throws.
    Assembly::Wake(roots);
    return roots.at(0)->GetObject();
}

void EngineFixture::AddContent(const std::string& address, std::string_view text) {
    m_extraContent.Write(address, text);
    Assets::Mount(m_extraContent.Path());
}
