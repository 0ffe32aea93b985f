/*
 * Leaves a minigame by its back button, at once or partway through a round that an alarm's
 * exception cuts short.
 */
#include "play/minigames/MinigamePlayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace play {
namespace {

constexpr int kSpareFinger = 3;
constexpr float kMostHiddenTime = 20.0f;

bool IsUsable(Player& player, const Ref<SceneObject>& backButton) {
    if (!backButton || !backButton->IsActive()) return false;
    const auto* button = backButton->Get<Button>();
    const auto* rect = backButton->Get<UiRect>();
    if (!button || !button->IsInteractable() || !rect) return false;
    // Fully slid in: its corners are on screen.
    const Area area = rect->LocalArea();
    return player.IsOnScreen(rect->LocalToScreen(area.min)) && player.IsOnScreen(rect->LocalToScreen(area.max));
}

}  // namespace

void LeaveMidRound(Player& player, float returnX, float mostSeconds) {
    const MinigamePlayer* minigame = MinigamePlayer::OfActiveScene();
    player.Expect(minigame != nullptr, "a minigame to leave");
    try {
        // The alarm rings by throwing out of whatever step the round is in, so fingers may still
        // be down in the catch. A round that ends sooner falls through to the same exit.
        const Alarm alarm(player, player.Hand().Range(0.0f, mostSeconds));
        minigame->playRound(player);
    } catch (const Alarm::Rang&) {
    }
    player.Reach("the moment to leave");
    LeaveByBackButton(player, returnX);
}

void LeaveByBackButton(Player& player, float returnX) {
    const Ref<SceneObject> backButton = player.Find("BackButton");
    player.WaitFor(
        "the back button", [&] { return IsUsable(player, backButton); }, kMostHiddenTime);
    player.Tap(backButton.Get(), kSpareFinger);
    // Comes after the tap, so that the button has to work while fingers from the interrupted round
    // are still held.
    player.ReleaseAll();
    ExpectReturnTo(player, returnX);
}

}  // namespace play
