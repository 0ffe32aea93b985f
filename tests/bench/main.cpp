// Measures the engine under load: what a frame costs, how many draw calls it takes and whether it allocates, how long
// a big settings file takes to read, and what a frame costs while the largest pictures allowed are decoded and cached.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

#include "app/Launch.h"
#include "assets/web/WWWUtility.h"
#include "engine/content/Assembly.h"
#include "engine/content/Settings.h"
#include "engine/core/Core.h"
#include "engine/core/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/constants/Layers.h"
#include "minigames/carwash/Rain.h"
#include "minigames/carwash/ShowerBubbleSpawned.h"
#include "support/ProgressiveJpeg.h"

using namespace engine;

namespace {

constexpr int kWarmUpFrames = 300;
constexpr int kMeasuredFrames = 600;

constexpr std::string_view kSprites = "2,000 moving sprites";
constexpr std::string_view kBodies = "2,000 updating components and 200 touching bodies";
constexpr std::string_view kCarWash = "200 bubbles under 200 drops";
constexpr std::string_view kSettings = "a settings file of 50,000 keys";
constexpr std::string_view kPictures = "the largest pictures allowed";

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

/// Sweeps the shower to and fro over the foam with its tap open, as a child's finger would.
class Rinse : public Component {
    void OnStart() override {
        m_rain = GetInChildren<SL::RainMaker>();
        m_center = GetTransform().LocalPosition();
    }
    void OnUpdate() override {
        constexpr float kReach = 9.0f;
        constexpr float kDegreesPerSecond = 60.0f;
        m_angle += kDegreesPerSecond * Time::Delta();
        GetTransform().SetLocalPosition2D(m_center + Vec2(kReach * std::sin(m_angle * kDegToRad), 0.0f));
        if (m_rain) m_rain->animate = true;
    }

    Ref<SL::RainMaker> m_rain;
    Vec2 m_center;
    float m_angle = 0.0f;
};

/// Keeps its bubbles in view, and dries each one that the water reaches, so that every bubble feels for water at
/// every step.
class Foam : public Component {
public:
    long rinsed = 0;

private:
    void OnStart() override {
        for (SL::ShowerBubbleSpawned* bubble : GetAllInChildren<SL::ShowerBubbleSpawned>()) {
            bubble->Show(true);
            m_bubbles.emplace_back(bubble);
        }
    }
    void OnPhysicsStep() override {
        for (SL::ShowerBubbleSpawned* bubble : m_bubbles) {
            if (!bubble->Cleaning()) continue;
            bubble->ResetToInitialState();
            ++rinsed;
        }
    }

    std::vector<Ref<SL::ShowerBubbleSpawned>> m_bubbles;
};

void Spawn(const std::string& yaml) {
    Assembly::Wake(Assembly::Populate(Scenes::Active(), Node::Parse(yaml)));
}

void BuildSprites() {
    const std::array pictures{"fx_star", "fx_heart", "fx_leaf", "fx_drop"};
    Spawn("{tag: MainCamera, components: [Camera: {size: 18}]}");
    for (int i = 0; i < 2000; ++i) {
        const int column = i % 50;
        const int row = i / 50;
        Spawn(fmt::format("{{position: [{}, {}], scale: 0.5, components: [Orbiter, SpriteRenderer: {{sprite: {}}}]}}",
                          column - 25, row * 0.8f - 16, pictures[i % pictures.size()]));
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

/// The car wash's foam under its shower, from the game's own templates: 200 bubbles on the water's mask, and a pool of
/// 200 drops. The drops are slowed so that the whole pool is in the air at once, where in play about 60 are.
void BuildCarWash() {
    constexpr int kBubbles = 200;
    constexpr int kColumns = 25;
    constexpr float kSpacing = 0.8f;
    constexpr float kSlowDrops = 0.25f;
    SL::Constants::Layers::SetCollisionMatrixFromConstants();
    Spawn("{tag: MainCamera, position: [0, 0, -10], components: [Camera: {size: 8.3}]}");
    Spawn(
        fmt::format("{{template: WashShower.template, position: [0, 7.4], components: [Rinse],"
                    " overrides: {{Rain: {{components: [SL.RainMaker: {{dropSpeed: {}}}]}}}}}}",
                    kSlowDrops));
    std::string bubbles = "{name: Foam, components: [Foam], children: [";
    for (int i = 0; i < kBubbles; ++i) {
        const int column = i % kColumns - kColumns / 2;  // counted from the middle one
        const int row = i / kColumns;
        bubbles += fmt::format("{{template: WashBubble.template, position: [{}, {}]}},", column * kSpacing,
                               row * kSpacing - 5.0f);
    }
    Spawn(bubbles + "]}");
}

std::string CarWashFigures() {
    const auto* rain = FindFirst<SL::RainMaker>();
    const auto* foam = FindFirst<Foam>();
    if (!rain || !foam) return "no shower or foam";
    const auto falling = std::ranges::count_if(
        rain->rainDrops, [](const Ref<SL::SpawnedDrop>& drop) { return drop && drop->GetObject().IsActive(); });
    return fmt::format("{} drops falling, {} rinses", falling, foam->rinsed);
}

double Percentile(std::vector<double> milliseconds, double fraction) {
    std::ranges::sort(milliseconds);
    return milliseconds[static_cast<std::size_t>(static_cast<double>(milliseconds.size() - 1) * fraction)];
}

/// With drawing, a frame's figures are given with and without it.
void Measure(std::string_view name, void (*build)(), bool isDrawn, std::string (*figures)() = nullptr) {
    Engine engine({.contentFolder = Device::DefaultContentFolder(app::kName)});
    build();
    double drawMs = 0.0;
    std::function<void()> draw;
    if (isDrawn) {
        draw = [&drawMs] {
            const auto start = std::chrono::steady_clock::now();
            Graphics::DrawFrame();
            Graphics::Finish();
            drawMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
    }
    for (int i = 0; i < kWarmUpFrames; ++i) engine.Frame(Time::kPhysicsStep, draw);

    std::vector<double> frames(kMeasuredFrames), sims(kMeasuredFrames);
    int allocatingFrames = 0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const long allocationsBefore = g_allocations;
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(Time::kPhysicsStep, draw);
        frames[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        sims[i] = frames[i] - drawMs;
        allocatingFrames += g_allocations != allocationsBefore;
    }
    fmt::print("{}: {:.2f} ms a frame (p99 {:.2f})", name, Percentile(frames, 0.5), Percentile(frames, 0.99));
    if (isDrawn) fmt::print(", {:.2f} without drawing (p99 {:.2f})", Percentile(sims, 0.5), Percentile(sims, 0.99));
    fmt::print(", {} draw calls, {} of {} frames allocate", isDrawn ? Graphics::DrawCalls() : 0, allocatingFrames,
               kMeasuredFrames);
    if (figures) fmt::print("; {}", figures());
    fmt::print("\n");
}

/// Keys of the remote group, which the game keeps whatever they are called, so that each is checked and stored.
std::filesystem::path WriteSettings(int keys) {
    const auto file = std::filesystem::temp_directory_path() / fmt::format("stonelay-bench-{}.yaml", ::getpid());
    std::ofstream stream(file);
    stream << "remote:\n";
    for (int i = 0; i < keys; ++i) stream << fmt::format("  key{:05}: {}\n", i, i % 10);
    return file;
}

/// What the file adds to the launch: it is read, checked against the defaults and laid over them.
void MeasureSettings() {
    constexpr int kKeys = 50'000;
    constexpr int kRuns = 5;
    const std::filesystem::path file = WriteSettings(kKeys);
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        Engine engine({.contentFolder = Device::DefaultContentFolder(app::kName)});
        const auto start = std::chrono::steady_clock::now();
        Settings::Override(file);
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::filesystem::remove(file);
    fmt::print("{}: {:.1f} ms to read\n", kSettings, Percentile(runs, 0.5));
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct LargePicture {
    std::string_view name;
    std::string bytes;
};

/// At the limits: 4 megapixels in at most 16 MiB, and a JPEG of the most scans, whose each scan is a pass over all.
std::vector<LargePicture> LargestPictures() {
    constexpr int kSide = 2048;
    std::mt19937 random(7);
    Pixels noise(kSide, kSide);
    for (Pixel& pixel : noise.data) {
        pixel = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random()), 255};
    }
    return {{"a PNG of noise", noise.EncodePng()},
            {"a JPEG of noise", noise.EncodeJpg(100)},
            {"a progressive JPEG of the most scans", ProgressiveJpeg(kSide, kSide, Pixels::kMaxScans - 1)}};
}

/// Each picture comes from a file, as from a content server that the settings name, and goes through the download
/// cache, which keeps it as a PNG, under 2,000 moving sprites; it is then shown at the size of a news card's picture,
/// whose first raster is made on the drawing's threads. The engine runs at the pace of real time, as in the game.
void MeasurePictures() {
    namespace Web = PW::Functions::WWWUtility;
    constexpr int kShownFrames = 30;
    constexpr float kShownScale = 0.25f;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("stonelay-bench-{}", ::getpid());
    Engine engine(
        {.contentFolder = Device::DefaultContentFolder(app::kName), .dataFolder = folder, .usesDevices = true});
    BuildSprites();
    const auto draw = [] {
        Graphics::DrawFrame();
        Graphics::Finish();
    };
    const auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(Time::kPhysicsStep, draw);
        return MillisecondsSince(start);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();

    Component& host = SceneObject::Create("Host").Add<Component>();
    const std::string file = (folder / "served").string();
    for (const auto& [name, bytes] : LargestPictures()) {
        Files::Write(file, bytes);
        AssetRef<Picture> picture;
        bool isOver = false;
        const Web::FileAction onCached(kNoOwner, [&](const std::string&, const WebRequest& request) {
            picture = request.GetPicture();
            isOver = true;
        });
        host.Start(Web::RequestFileAndDownloadIfNotInLocalCR(Web::GetLocalFilePath(file), "bench", "Bench/", "png",
                                                             false, onCached, {}, {kNoOwner, [&] { isOver = true; }},
                                                             /*forceDownload=*/true));
        const auto start = std::chrono::steady_clock::now();
        std::vector<double> frames;
        while (!isOver) frames.push_back(frame());
        const double cachingMs = MillisecondsSince(start);
        if (!picture) {
            fmt::print("{}: {} was refused\n", kPictures, name);
            continue;
        }

        SceneObject& shown = SceneObject::Create("Shown");
        shown.GetTransform().SetLocalScale(Vec3(kShownScale));
        shown.Add<SpriteRenderer>().SetSprite(picture);
        std::vector<double> shownFrames;
        for (int i = 0; i < kShownFrames; ++i) shownFrames.push_back(frame());
        shown.Destroy();
        frame();

        fmt::print(
            "{}: {} of {:.2f} MB is decoded and cached in {:.0f} ms over {} frames, the longest {:.2f} ms (p50 "
            "{:.2f}); shown, the longest frame {:.2f} ms\n",
            kPictures, name, static_cast<double>(bytes.size()) / 1e6, cachingMs, frames.size(),
            *std::ranges::max_element(frames), Percentile(frames, 0.5), *std::ranges::max_element(shownFrames));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

ENGINE_TYPE(Orbiter);
ENGINE_TYPE(Rinse);
ENGINE_TYPE(Foam);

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

/// With words, only the cases whose names hold one of them.
int main(int argc, char** argv) {
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    const auto isChosen = [&](std::string_view name) {
        return words.empty() || std::ranges::any_of(words, [&](std::string_view word) {
                   return name.find(word) != std::string_view::npos;
               });
    };
    const auto window = Window::Open({.isOffscreen = true});
    if (!window) return EXIT_FAILURE;
    if (isChosen(kSprites)) Measure(kSprites, &BuildSprites, true);
    if (isChosen(kBodies)) Measure(kBodies, &BuildBodies, false);
    if (isChosen(kCarWash)) Measure(kCarWash, &BuildCarWash, true, &CarWashFigures);
    if (isChosen(kSettings)) MeasureSettings();
    if (isChosen(kPictures)) MeasurePictures();
    return EXIT_SUCCESS;
}
