#pragma once

#include "play/Player.h"

namespace play {

/// Ends a scenario as soon as the game is in a state that no play may bring it to.
class Watchdog {
public:
    explicit Watchdog(Player& player) : m_player(player) {}

    /// To be called after every step.
    void Check();
    /// A while after the last finger has lifted, nothing may still act as if it were held.
    void CheckLetGo();
    /// In the second menu, nothing of the places before it may be left.
    void CheckNoLeftovers();

private:
    void CheckOverlay();
    void CheckTruck();
    void CheckPicture();

    Player& m_player;
    float m_lastUncovered = 0.0f;
    float m_lastTruckInView = 0.0f;
    float m_nextPicture = 0.0f;
    std::optional<std::size_t> m_firstObjectCount;
};

}  // namespace play
