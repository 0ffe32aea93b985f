#pragma once

#include <map>

#include "play/Menus.h"

namespace play {

/// How a minigame is played, for the scenarios that visit them all. Declared at namespace scope:
/// `const MinigamePlayer kPizza(SceneId::Pizza, &BakePizza, &FinishAnyPizza);`
struct MinigamePlayer {
    using Play = std::function<void(Player&)>;

    MinigamePlayer(SceneId minigame, Play playRound, Play finishRound = {})
        : playRound(std::move(playRound)), finishRound(std::move(finishRound)) {
        All().emplace(minigame, *this);
    }

    static std::map<SceneId, MinigamePlayer>& All() {
        static std::map<SceneId, MinigamePlayer> players;
        return players;
    }

    /// Null outside the minigames.
    static const MinigamePlayer* OfActiveScene() {
        for (const auto& [minigame, player] : All()) {
            if (engine::Scenes::Active().Name() == GetSceneString(minigame)) return &player;
        }
        return nullptr;
    }

    /// From the start of a round. It may return in the minigame, or on the way back to the road.
    Play playRound;
    /// From any moment of a round to the start of the next, where the minigame has rounds.
    Play finishRound;
};

/// Plays a round of the minigame on screen, and at a moment up to `mostSeconds` into it, or at its end, taps the back
/// button with a spare finger while the others stay where they are. The button is hidden during a finishing action,
/// and is then tapped as soon as it is back. Expects the return to `returnX`.
void LeaveMidRound(Player& player, float returnX, float mostSeconds);
/// Taps the back button with a spare finger as soon as it is in view and works, and expects the return to `returnX`.
void LeaveByBackButton(Player& player, float returnX);

}  // namespace play
