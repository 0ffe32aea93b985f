#pragma once

#include "framework/Singleton.h"
#include "framework/startup/IGameManagerApp.h"

namespace SL {

/// Sets up what Stonelay needs beyond the framework: its collision matrix and its own managers.
class GameManagerSL : public Singleton<GameManagerSL>, public PW::Interfaces::IGameManagerApp {
public:
    void InitializeGame() override;
    void UnloadGame() override;

    std::string GetMainMenuSceneName() const override;
    bool FirstSceneIsAddressed() const override { return false; }
    bool FadeOutAfterLoadingFirstScene() const override { return false; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

    void AddOnGameInitializedActionListener(engine::Callback<> action) {
        OnAfterGameInitializedAction = OnAfterGameInitializedAction.Then(std::move(action));
    }

private:
    void OnPause(bool isPaused) override;
    void OnQuit() override;
};

}  // namespace SL
