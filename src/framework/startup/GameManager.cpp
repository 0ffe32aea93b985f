/*
 * Control passes through a chain of callbacks, not one long call. OnAwake starts the shared
 * managers and asks for the game's own manager by address. When that has loaded, a copy is made
 * and initialised, and its after-initialisation callback leads to LoadFirstScene. That call hooks
 * the end of the splash screen, which in turn picks the scene to open. MainGameManager carries the
 * game's manager from the load step to the last one, so a failed load ends the chain with a logged
 * error.
 */
#include "framework/startup/GameManager.h"

#include "assets/AssetAddressManager.h"
#include "assets/analytics/AppAnalyticsManager.h"
#include "assets/analytics/GAManager.h"
#include "engine/content/Settings.h"
#include "engine/content/Template.h"
#include "engine/core/Core.h"
#include "engine/platform/Device.h"
#include "framework/constants/Scenes.h"
#include "framework/data/DataManager.h"
#include "framework/debug/DebugManager.h"
#include "framework/distance/UpdateOnPlayerDistanceManager.h"
#include "framework/scenes/ScenesManager.h"
#include "menus/online/MessageNotificationsManager.h"
#include "menus/online/NewsManager.h"
#include "sound/SoundManager.h"
#include "ui/UIManager.h"
#include "ui/touch/TouchManager.h"

using namespace engine;

namespace PW {

void GameManager::SetLocalApp(Constants::Apps::CurrentAppName app) {
    if (!Constants::Apps::HasRow(app)) Log::Error("App not found. Setting Code to defined app: {}", LocalAppCode());
}

void GameManager::OnAwake() {
    // A child watches as much as it touches: left to itself, a tablet would dim and lock the screen, and draw only
    // 30 frames a second.
    Device::SetScreenMaySleep(false);
    Time::SetTargetFrameRate(kFramesPerSecond);
    // The managers must exist before LoadGameManager, which loads through AssetAddressManager.
    InitManagers();
    LoadGameManager();
}

void GameManager::InitManagers() {
    Transform* root = &GetTransform();
    AssetAddressManager::Init(root);
    ScenesManager::Init(root);
    DebugManager::Init(root);
    SoundManager::Init(root);
    UIManager::Init(root);
    DataManager::Init(root);
    MessageNotificationsManager::Init(root);
    AppAnalyticsManager::Init(root);
    UpdateOnPlayerDistanceManager::Init(root);
    TouchManager::Init(root);
    NewsManager::Init(root);
}

void GameManager::LoadGameManager() {
    Log::Info("Player", "App Code: {}", LocalAppCode());
    // An empty code would otherwise ask for the bare address "_GameManager".
    if (LocalAppCode().empty()) return Log::Error("App is not defined! Could not load game!");
    const std::string address = LocalAppCode() + "_GameManager";
    Log::Info("Player", "Looking for manager: {}", address);
    const auto onLoaded = [this](const AssetRef<Template>& loaded) { OnGameManagerLoaded(loaded->Root()); };
    AssetAddressManager::LoadAssetPersistentAsync<Template>(address, {this, onLoaded}, {}, true);
}

void GameManager::OnGameManagerLoaded(const SceneObject& original) {
    // The interface is looked up on the new copy, not on the loaded template, so initialisation
    // leaves the asset as it was.
    auto* game = Instantiate(&original)->Get<Interfaces::IGameManagerApp>();
    if (!game) return Log::Error("Game Manager Local without IGameManagerApp interface");
    MainGameManager = game;
    game->InitializeGame();

    Callback<>& afterInitialization = game->OnAfterGameInitializedAction;
    // Appended after InitializeGame, so whatever the game hooked on while initialising runs before
    // the first scene is loaded.
    afterInitialization = afterInitialization.Then({this, &GameManager::LoadFirstScene});
    // The member is emptied before the callback runs, so a later run of it cannot load the first
    // scene again. When the game answers false, the callback stays in place for the game to run.
    if (game->AutoCallOnGameInitializedAndLoadFirstScene()) std::exchange(afterInitialization, nullptr)();
}

void GameManager::LoadFirstScene() {
    ScenesManager& scenes = ScenesManager::Init();
    scenes.ForceStartLoadingAnimationWithoutFadeIn();
    Log::Info("Player", "Scenes Manager - GameManager > LoadedFromManagerScene = true");
    // Registered before loading is announced, so a splash screen that ends during that call is
    // still heard.
    scenes.AddOnSplashScreenFinishedListener({this, &GameManager::OnSplashScreenFinished});
    scenes.OnFirstSceneStartedLoading();
}

void GameManager::OnSplashScreenFinished() {
    Log::Info("Player", "DEBUG - On Splash Screen Finished");
    GAManager::SetCurrentScreen(ScreenType::main_menu_screen);
    const Interfaces::IGameManagerApp* game = MainGameManager;
    if (!game) return Log::Error("There is no main menu scene to load!!");
    Log::Info("Player", "DEBUG - Loading scene");

    ScenesManager& scenes = ScenesManager::Init();
    if (const std::string scene = Settings::String("firstScene"); !scene.empty()) {
        // The last argument asks for the overlay to be faded out after loading: false for Road,
        // true for another scene named in the setting.
        const bool stopsOverlayItself = scene == SL::Constants::Scenes::Road;
        return scenes.LoadSceneAdditive(scene, true, !stopsOverlayItself);
    }
    scenes.LoadSceneAdditive(game->GetMainMenuSceneName(), game->FirstSceneIsAddressed(),
                             game->FadeOutAfterLoadingFirstScene());
}

}  // namespace PW

ENGINE_TYPE(PW::GameManager);
