#include "play/minigames/MinigamePlayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace play {
namespace {

constexpr int kSpareFinger = 3;
constexpr float kMostHiddenTime = 20.0f;

/// Ends a round at the moment chosen for leaving.
struct LeavingNow {};

/// Goes off after every step from its moment on, for as long as it lives, after any hook that was there before.
class Alarm {
public:
    Alarm(Player& player, float seconds) : m_player(player), m_before(player.afterStep) {
        const float moment = player.Seconds() + seconds;
        player.afterStep = [&player, moment, before = m_before] {
            if (before) before();
            if (player.Seconds() >= moment) throw LeavingNow();
        };
    }
    ~Alarm() { m_player.afterStep = m_before; }

private:
    Player& m_player;
    std::function<void()> m_before;
};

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
        const Alarm alarm(player, player.Hand().Range(0.0f, mostSeconds));
        minigame->playRound(player);
    } catch (const LeavingNow&) {
    }
    player.Reach("the moment to leave");

    const Ref<SceneObject> backButton = player.Find("BackButton");
    player.WaitFor(
        "the back button", [&] { return IsUsable(player, backButton); }, kMostHiddenTime);
    player.Tap(backButton.Get(), kSpareFinger);
    player.ReleaseAll();
    ExpectReturnTo(player, returnX);
}

}  // namespace play
