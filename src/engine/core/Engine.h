#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path contentFolder = {};
    /// Overrides the content's settings.yaml; optional.
    std::filesystem::path settingsFile = {};
    /// For saves and caches. Empty for a run that has none, which then reads nothing there and writes nothing, as in
    /// a data folder that it only reads.
    std::filesystem::path dataFolder = {};
    /// False for a data folder that the run reads and never writes.
    bool isDataFolderWritable = true;
    std::uint64_t seed = 0;
    /// Microseconds since 1970. With it, the wall clock follows the frames instead of the device.
    std::optional<std::int64_t> wallClockAtLaunch = {};
    /// False for tests and scenarios: no sound device is opened and no link leaves the program.
    bool usesDevices = false;
};

/// One run of the program: it owns the services and steps the frames. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Ends the run, unless `End` has, then destroys the services: the devices close last.
    ~Engine();

    static Engine& Current();
    /// Whether there is a current engine.
    static bool IsRunning();
    const EngineOptions& Options() const { return m_options; }

    /// Runs one frame that covers `realSeconds`. `draw` is called between late update and the end of the frame.
    void Frame(double realSeconds = Time::kPhysicsStep, const std::function<void()>& draw = {});

    /// Tells the components that the program quits, destroys the scenes and the assets, and lets the services make
    /// their last writes. When it returns, all that the run keeps is on the disk and nothing more is written, so the
    /// data folder may be let go of before the devices close, which can take a driver long. Once only.
    void End();
    /// What `End` saves, and no more, for a run that has lost a device such as its display and whose process ends next:
    /// the scenes and assets stay as they are, since their teardown uses the devices. Nothing after `End`.
    void EndWithoutDevices();

    void SetPaused(bool isPaused);
    bool IsPaused() const { return m_isPaused; }
    /// Asks the host to stop after this frame.
    void Quit() { m_wantsToQuit = true; }
    bool WantsToQuit() const { return m_wantsToQuit; }

private:
    friend void detail::AdoptService(System* system, void (*destroy)());

    void PhysicsStep();
    void RunSystems(void (System::*phase)());

    EngineOptions m_options;
    std::vector<void (*)()> m_serviceDestructors;
    std::vector<System*> m_systems;
    std::vector<System*> m_newSystems;
    bool m_isPaused = false;
    bool m_wantsToQuit = false;
    bool m_hasEnded = false;
};

}  // namespace engine
