/*
 * Launches the game and checks 1.5 seconds later that the splash exists and its mascot has passed
 * 0.9 of full width, then waits for the title scene and looks up its logo.
 */
#include "engine/ui/Image.h"
#include "framework/constants/Scenes.h"
#include "play/Player.h"
#include "ui/firstrun/SplashscreenAnim.h"

namespace play {
namespace {

void PlayBoot(Player& player) {
    player.Launch();
    const engine::Ref<SplashscreenAnim> splash = player.Find<SplashscreenAnim>();
    player.Wait(1.5f);
    player.Expect(splash && splash->wickle->GetTransform().LocalScale().x > 0.9f, "the mascot to pop up");
    player.Reach("the splash");

    player.WaitForScene(SL::Constants::Scenes::TitleScreen);
    player.Find("Logo");
    player.Reach("the main menu");
}

const Scenario kBoot("boot", "the splash, then the main menu", &PlayBoot);

}  // namespace
}  // namespace play
