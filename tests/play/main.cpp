/*
 * Runs one scenario from the command line and turns its outcome into a printed line and an exit
 * code. The name is looked up in `Scenario::All()`, a `Player` is built from the parsed options,
 * and the scenario drives the game through it. A failure travels back as text, where empty means
 * success.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "app/Launch.h"
#include "play/Player.h"

using namespace play;

namespace {

/// Why the scenario failed; empty when it did not.
std::string Play(const Scenario& scenario, Player& player) {
    std::string failure;
    try {
        scenario.play(player);
    } catch (const std::exception& reason) {
        // `Stuck` arrives here too, as it derives from `std::runtime_error`.
        failure = reason.what();
    }
    // Comes before the log is read, so that errors logged while the game shuts down count as well.
    player.Exit();
    for (const std::string& error : player.log.Errors()) fmt::print("error: {}\n", error);
    // The scenario's own reason wins over logged errors, which are printed either way.
    if (failure.empty() && !player.log.Errors().empty()) failure = "with errors in the log";
    return failure;
}

void ListScenarios() {
    for (const auto& [name, scenario] : Scenario::All()) fmt::print("{:<20} {}\n", name, scenario.summary);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string name;
    std::string size = "1280x720";
    bool wantsList = false;

    CLI::App commandLine("Plays Stonelay with simulated fingers", "stonelay-play");
    commandLine.add_option("scenario", name, "What to play");
    commandLine.add_flag("--list", wantsList, "Name the scenarios");
    commandLine.add_option("--seed", options.seed, "Varies the game and the finger");
    commandLine.add_option("--size", size, "The screen's size, as WxH");
    commandLine.add_option("--minutes", options.minutes, "Game time for an open-ended scenario");
    commandLine.add_option("--scene", options.scene, "Where an open-ended scenario starts");
    commandLine.add_option("--shots", options.shotsFolder, "Save a picture of each named moment in this folder");
    commandLine.add_option("--stats", options.statsFile, "Draw every frame and write what they cost to this file");
    // Returns from `main` by itself on `--help` or arguments that don't parse.
    CLI11_PARSE(commandLine, argc, argv);

    if (wantsList) {
        ListScenarios();
        return EXIT_SUCCESS;
    }
    const auto scenario = Scenario::All().find(name);
    const std::optional<glm::ivec2> screen = app::ParseSize(size);
    if (scenario == Scenario::All().end() || !screen) {
        fmt::print(stderr, "Give a scenario that --list names, and a size such as 1280x720\n");
        return EXIT_FAILURE;
    }
    // Must precede the player, which takes its own copy of the options and its first launch size
    // from them.
    options.size = *screen;

    Player player(options);
    const std::string failure = Play(scenario->second, player);
    // Written for a failed scenario too, with the frames measured until then.
    if (!options.statsFile.empty()) std::ofstream(options.statsFile) << player.Stats().ToJson() << '\n';
    if (failure.empty()) {
        fmt::print("{}: reached {} after {:.1f} s\n", name, player.LastMoment(), player.Seconds());
    } else {
        fmt::print("{}: stuck at {:.1f} s after {}, {}\n", name, player.Seconds(), player.LastMoment(), failure);
    }
    return failure.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
