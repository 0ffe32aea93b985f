#include <CLI/CLI.hpp>
#include <chrono>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include "app/Launch.h"
#include "engine/content/Assets.h"
#include "engine/content/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/platform/Process.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/render/backend/Svg.h"

using namespace engine;

namespace {

/// The picture that the desktop entry shows for the game, installed beside it.
constexpr std::string_view kIcon = "Stonelay/Art/Vehicles/Pictures/app_icon.svg";
/// As large as a desktop shows a window's icon, in its switcher, so that it need only shrink it.
constexpr int kIconSide = 128;

/// How long the devices may take to close once all is saved, which takes them milliseconds when all is well, and a
/// start that was asked to end may take, which has nothing to save.
constexpr std::chrono::seconds kLongestTeardown(3);

struct Options {
    std::string size = "1280x720";
    bool isFullscreen = false;
    std::string scene;
    std::string dataFolder;
    std::string settingsFile;
};

/// Anything at all, even a link that leads nowhere or round in a loop: what is there and cannot be read is for the
/// settings reader to name, with why, as it names any file that it cannot read.
bool IsPresent(const std::filesystem::path& path) {
    std::error_code ignored;
    return exists(symlink_status(path, ignored));
}

void Declare(CLI::App& commandLine, Options& options) {
    commandLine.add_option("--size", options.size, "The window's size")
        ->option_text("WxH")
        ->check([](const std::string& text) { return app::ParseSize(text) ? "" : "expected a size such as 1280x720"; });
    commandLine.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    commandLine.add_option("--scene", options.scene, "Open this scene after start-up")->option_text("NAME");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep saves and caches here")->option_text("DIR");
    commandLine.add_option("--settings", options.settingsFile, "Override settings from this YAML file")
        ->option_text("FILE")
        ->check([](const std::string& file) { return IsPresent(file) ? "" : "File does not exist: " + file; });
}

std::optional<std::filesystem::path> DataFolderFor(const Options& options) {
    if (options.dataFolder.empty()) return Device::DefaultDataFolder(app::kName);
    return options.dataFolder;
}

EngineOptions EngineOptionsFor(const Options& options, const app::DataFolder& data) {
    EngineOptions result{.contentFolder = Device::DefaultContentFolder(app::kName),
                         .settingsFile = options.settingsFile,
                         .dataFolder = data.Path(),
                         .isDataFolderWritable = data.IsWritable(),
                         .seed = std::random_device()(),
                         .usesDevices = true};
    // A run without a data folder takes no settings from where it was started.
    const std::filesystem::path usersSettings = result.dataFolder / "settings.yaml";
    if (result.settingsFile.empty() && !result.dataFolder.empty() && IsPresent(usersSettings))
        result.settingsFile = usersSettings;
    return result;
}

void ShowIcon(Window& window) {
    const AssetRef<Picture> icon = Assets::Load<Picture>(kIcon);
    if (!icon || !icon->Drawing()) return Log::Error("{}: the window's icon is not a drawing", kIcon);
    window.SetIcon(icon->Drawing()->Rasterize(kIconSide, kIconSide));
}

}  // namespace

int main(int argc, char** argv) try {
    Process::EndOnUncaughtExceptions();
    Process::OpenClosedStandardStreams();
    // Before anything logs, so that the end by an interrupt comes after the log's last lines.
    Process::CatchEndingSignals(kLongestTeardown);
    Process::KeepOutputsFromBlocking();
    Options options;
    CLI::App commandLine("Stonelay, a driving game for small children", app::kName);
    Declare(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    app::DataFolder data = app::DataFolder::Choose(DataFolderFor(options));
    if (!data.Claim()) return EXIT_FAILURE;

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the option's check has already parsed it.
    const glm::ivec2 size = *app::ParseSize(options.size);
    const auto window = Window::Open({"Stonelay", size.x, size.y, options.isFullscreen});
    if (!window) return EXIT_FAILURE;
    // A start that was asked to end, as while the display did not answer, goes no further, and has nothing to save;
    // from here on, the quit that an ask to end starts saves, however long the display holds it.
    Process::BeginPlay();
    if (Process::IsAskedToEnd()) return EXIT_SUCCESS;

    Engine engine(EngineOptionsFor(options, data));
    const SaveOnDisplayLoss saving([&engine, &data] {
        engine.EndWithoutDevices();
        data.Leave();
    });
    ShowIcon(*window);
    window->FitScreenToWindow();
    if (!app::Launch(options.scene)) return EXIT_FAILURE;
    window->Run([isFirst = true]() mutable {
        Graphics::DrawFrame();
        if (!std::exchange(isFirst, false)) return;
        Graphics::Finish();
        Log::Info("Start", "The first picture is drawn, for a window of {}x{}", Screen::WindowSize().x,
                  Screen::WindowSize().y);
    });

    // All is saved before the devices close, so that a driver that never lets go of them loses nothing and keeps
    // nobody out of the data folder.
    engine.End();
    data.Leave();
    Process::EndWithin(kLongestTeardown, EXIT_SUCCESS);
    return EXIT_SUCCESS;
} catch (...) {
    Process::SayWhyItStops();
    return EXIT_FAILURE;
}
