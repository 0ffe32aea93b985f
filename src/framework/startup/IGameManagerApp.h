#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace PW::Interfaces {

/// What the root manager asks of a game's own manager.
class IGameManagerApp {
public:
    /// Run once the game is initialised.
    engine::Callback<> OnAfterGameInitializedAction;

    virtual void InitializeGame() = 0;
    virtual void UnloadGame() = 0;

    virtual std::string GetMainMenuSceneName() const = 0;
    virtual bool FirstSceneIsAddressed() const = 0;
    /// Otherwise the first scene stops the loading overlay itself.
    virtual bool FadeOutAfterLoadingFirstScene() const = 0;
    /// Otherwise the game goes on to its first scene by running OnAfterGameInitializedAction.
    virtual bool AutoCallOnGameInitializedAndLoadFirstScene() const = 0;

protected:
    ~IGameManagerApp() = default;
};

}  // namespace PW::Interfaces
