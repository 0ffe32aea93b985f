#pragma once

#include "framework/Singleton.h"
#include "framework/constants/Apps.h"
#include "framework/startup/IGameManagerApp.h"

namespace PW {

/// The root manager, which starts the game: it gathers the framework's managers, loads the game's own, waits for the
/// splash screen and loads the main menu.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr char kTopMenuRemoteVariableName[] = "top_menu_path";

    /// Null until it is loaded.
    engine::Ref<Interfaces::IGameManagerApp> MainGameManager;

    static std::string LocalAppCode() { return Constants::Apps::AppBundlesCode(); }
    /// The app is fixed when the game is built, so this only reports one that the table does not know.
    static void SetLocalApp(Constants::Apps::CurrentAppName app);
    static void SetLocalApp(std::string_view /*code*/) {}

    void LoadFirstScene();
    /// The setting "firstScene" names a scene to open in place of the main menu.
    void OnSplashScreenFinished();

private:
    static constexpr int kFramesPerSecond = 60;

    void OnAwake() override;
    void InitManagers();
    void LoadGameManager();
    void OnGameManagerLoaded(const engine::SceneObject& original);
};

}  // namespace PW
