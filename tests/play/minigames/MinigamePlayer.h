#pragma once

#include <map>

#include "play/Menus.h"

namespace play {

/// How a minigame is played, for the scenarios that visit them all. Declared at namespace scope:
/// `const MinigamePlayer kPizza(SceneId::Pizza, &BakePizza);`
struct MinigamePlayer {
    /// Starts as the minigame's scene shows, and plays one round. It may return there, or on the way back to the road.
    using Round = std::function<void(Player&)>;

    MinigamePlayer(SceneId minigame, Round round) { All().emplace(minigame, std::move(round)); }

    static std::map<SceneId, Round>& All() {
        static std::map<SceneId, Round> rounds;
        return rounds;
    }
};

}  // namespace play
