/*
 * Opens a scene, waits and checks nothing; without options it shows Stonelay_MainMenu for 0.05 *
 * 60 = 3 seconds.
 */
#include "play/Player.h"

namespace play {
namespace {

void PlayLook(Player& player) {
    const Options& options = player.GetOptions();
    player.Launch(options.scene.empty() ? "Stonelay_MainMenu" : options.scene);
    player.Wait(options.minutes.value_or(0.05f) * 60.0f);
    player.Reach("the view");
}

const Scenario kLook("look", "opens --scene and only watches for --minutes, for work on content", &PlayLook);

}  // namespace
}  // namespace play
