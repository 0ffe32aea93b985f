// Measures the engine under load: what a frame costs, how many draw calls it takes and whether it allocates.

#include <chrono>
#include <cstdlib>

#include "app/Launch.h"
#include "engine/content/Assembly.h"
#include "engine/core/Core.h"
#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace {

constexpr int kWarmUpFrames = 300;
constexpr int kMeasuredFrames = 600;

/// Only the main thread's: the GL driver's own threads are not the engine's doing.
thread_local long g_allocations = 0;

/// Circles its starting point.
class Orbiter : public Component {
    void OnStart() override { m_center = GetTransform().LocalPosition(); }
    void OnUpdate() override {
        m_angle += 90.0f * Time::Delta();
        GetTransform().SetLocalPosition2D(m_center + DirectionOf(m_angle));
    }

    Vec2 m_center;
    float m_angle = Random::Range(0.0f, 360.0f);
};

void Spawn(const std::string& yaml) {
    Assembly::Wake(Assembly::Populate(Scenes::Active(), Node::Parse(yaml)));
}

void BuildSprites() {
    const std::array pictures{"fx_star", "fx_heart", "fx_leaf", "fx_drop"};
    Spawn("{tag: MainCamera, components: [Camera: {size: 18}]}");
    for (int i = 0; i < 2000; ++i) {
        Spawn(fmt::format("{{position: [{}, {}], scale: 0.5, components: [Orbiter, SpriteRenderer: {{sprite: {}}}]}}",
                          i % 50 - 25, i / 50 * 0.8f - 16, pictures[i % pictures.size()]));
    }
}

/// A bin full of balls. Bodies never sleep, so every contact is solved at every step.
void BuildBodies() {
    for (int i = 0; i < 2000; ++i) Spawn("components: [Orbiter]");
    Spawn("components: [EdgeCollider: {points: [[-10.3, 12], [-10.3, -12], [10.3, -12], [10.3, 12]]}]");
    for (int i = 0; i < 200; ++i) {
        Spawn(fmt::format("{{position: [{}, {}], components: [Body, CircleCollider: {{radius: 0.5}}]}}",
                          i % 20 - 9.5f + Random::Range(-0.2f, 0.2f), i / 20 - 11));
    }
}

void Measure(std::string_view name, void (*build)(), const std::function<void()>& draw) {
    Engine engine({.contentFolder = Device::DefaultContentFolder(app::kName)});
    build();
    for (int i = 0; i < kWarmUpFrames; ++i) engine.Frame(Time::kPhysicsStep, draw);

    std::vector<double> milliseconds(kMeasuredFrames);
    int allocatingFrames = 0;
    for (double& frame : milliseconds) {
        const long allocationsBefore = g_allocations;
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(Time::kPhysicsStep, draw);
        frame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        allocatingFrames += g_allocations != allocationsBefore;
    }
    std::ranges::sort(milliseconds);
    fmt::print("{}: {:.2f} ms a frame (p99 {:.2f}), {} draw calls, {} of {} frames allocate\n", name,
               milliseconds[kMeasuredFrames / 2], milliseconds[kMeasuredFrames * 99 / 100],
               draw ? Graphics::DrawCalls() : 0, allocatingFrames, kMeasuredFrames);
}

ENGINE_TYPE(Orbiter);

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main() {
    const auto window = Window::Open({.isOffscreen = true});
    if (!window) return EXIT_FAILURE;
    Measure("2,000 moving sprites", &BuildSprites, [] {
        Graphics::DrawFrame();
        Graphics::Finish();
    });
    Measure("2,000 updating components and 200 touching bodies", &BuildBodies, {});
    return EXIT_SUCCESS;
}
