/*
 * Drives one run of the program: it sets up the shared services from the options, steps the frames
 * and tears everything down. An adopted service leaves its destroy function here and, if it is a
 * system, joins the ordered list that the phases walk. A frame advances the clock, runs the
 * physics steps that are due, then update, late update, drawing and clean-up. Ending comes before
 * destroying, so the services outlive the scenes and assets.
 */
#include "engine/core/Engine.h"

#include <cstdlib>
#include <utility>

#include "engine/content/AssetStore.h"
#include "engine/content/Settings.h"
#include "engine/core/Clock.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using detail::Clock;
using detail::Scheduler;
using Phase = detail::Wait::Phase;

Engine* g_current = nullptr;

/// The path as named from the folder that the program was started in; an empty one stays empty.
std::filesystem::path FromTheRoot(const std::filesystem::path& path) {
    std::error_code ignored;
    return path.empty() ? path : std::filesystem::absolute(path, ignored);
}

}  // namespace

void detail::AdoptService(System* system, void (*destroy)()) {
    Engine& engine = Engine::Current();
    engine.m_serviceDestructors.push_back(destroy);
    // Kept apart from m_systems, since a service may be adopted while RunSystems walks that list,
    // and an insertion would invalidate the loop. The system joins at the next phase.
    if (system) engine.m_newSystems.push_back(system);
}

Engine::Engine(EngineOptions options) : m_options(std::move(options)) {
    // Set before the first use of a service, since adoption reaches this engine through Current,
    // which aborts when there is none.
    g_current = this;
    // From the root, since `Files` reads nothing at a relative path in a run without a data folder.
    m_options.contentFolder = FromTheRoot(m_options.contentFolder);
    m_options.settingsFile = FromTheRoot(m_options.settingsFile);
    Service<Clock>().wallClockAtLaunch = m_options.wallClockAtLaunch;
    Random::Stream() = RandomStream(m_options.seed);
    if (!m_options.contentFolder.empty()) {
        Assets::Mount(m_options.contentFolder);
        Layers::Load(Node::Load(m_options.contentFolder / "layers.yaml"));
        Settings::Merge(m_options.contentFolder / "settings.yaml");
    }
    if (!m_options.settingsFile.empty()) Settings::Override(m_options.settingsFile);
}

Engine::~Engine() {
    End();
    // The last adopted goes first. Each entry is removed before its call and the list is tested
    // again, so a service adopted during the teardown is destroyed too.
    while (!m_serviceDestructors.empty()) {
        const auto destroy = m_serviceDestructors.back();
        m_serviceDestructors.pop_back();
        destroy();
    }
    g_current = nullptr;
}

void Engine::End() {
    if (std::exchange(m_hasEnded, true)) return;
    World& world = Service<World>();
    world.AnnounceQuit();
    while (!world.LoadedScenes().empty()) {
        world.LoadedScenes().back()->Unload();
        world.Reap();
    }
    Service<Scheduler>().Clear();
    Service<AssetStore>().ReleaseAll();
    RunSystems(&System::OnQuit);
}

// Sets the same flag as End, so that the End in the destructor then does nothing.
void Engine::EndWithoutDevices() {
    if (std::exchange(m_hasEnded, true)) return;
    Service<World>().AnnounceQuit();
    RunSystems(&System::OnQuit);
}

bool Engine::IsRunning() {
    return g_current != nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("A service was used while no engine runs");
        Log::Flush();
        std::abort();
    }
    return *g_current;
}

void Engine::Frame(double realSeconds, const std::function<void()>& draw) {
    World& world = Service<World>();
    Scheduler& routines = Service<Scheduler>();

    const int physicsSteps = Service<Clock>().Advance(realSeconds);
    world.StartPending();
    RunSystems(&System::OnFrameBegin);
    for (int i = 0; i < physicsSteps; ++i) PhysicsStep();

    world.Update();
    routines.ResumeDue(Phase::Update);
    RunSystems(&System::OnUpdate);
    world.LateUpdate();
    RunSystems(&System::OnLateUpdate);
    if (draw) draw();

    routines.ResumeDue(Phase::EndOfFrame);
    world.Reap();
    routines.Sweep();
    RunSystems(&System::OnFrameEnd);
}

void Engine::PhysicsStep() {
    Service<Clock>().isInPhysicsStep = true;
    Service<World>().PhysicsStep();
    RunSystems(&System::OnPhysicsStep);
    Service<Scheduler>().ResumeDue(Phase::PhysicsStep);
    Service<Clock>().isInPhysicsStep = false;
}

void Engine::RunSystems(void (System::*phase)()) {
    for (System* system : m_newSystems) {
        // A system goes behind those of equal order, so ties run in order of adoption: among
        // orders 0, 5, 5, 9, a new 5 goes in at index 3.
        m_systems.insert(std::ranges::upper_bound(m_systems, system->Order(), {}, &System::Order), system);
    }
    m_newSystems.clear();
    for (System* system : m_systems) (system->*phase)();
}

void Engine::SetPaused(bool isPaused) {
    // The exchange gives the old state, so setting the same state twice announces nothing.
    if (std::exchange(m_isPaused, isPaused) == isPaused) return;
    Service<World>().AnnouncePause(isPaused);
    for (System* system : m_systems) system->OnPause(isPaused);
}

}  // namespace engine
