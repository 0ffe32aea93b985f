#pragma once

#include "support/EngineFixture.h"

/// The game started with its real managers, and with the splash screen and the overlay gone. The active scene holds
/// nothing but a main camera of size 9 at (0, 0, -10).
class GameFixture : public EngineFixture {
protected:
    static constexpr char kEmptyScene[] = "TestScene";

    GameFixture() { StartGame(); }

    /// Needed again after Restart.
    void StartGame();
    /// Switches scenes as a button would, and waits for the overlay to go.
    void SwitchTo(const std::string& scene);
};
