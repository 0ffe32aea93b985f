/*
 * A minimal game manager that names its menu scene and otherwise only reports the start and end of
 * a run to analytics. The root manager calls InitializeGame, then, as the automatic start is on,
 * goes straight on to the first scene.
 */
#include "assets/analytics/AppAnalyticsManager.h"
#include "engine/content/Schema.h"
#include "framework/startup/GameManager.h"

/// The least that another game's manager has to do. Stonelay does not use it.
class GameManagerAppExample : public Singleton<GameManagerAppExample>, public PW::Interfaces::IGameManagerApp {
public:
    void InitializeGame() override {
        Init();
        PW::GameManager::SetLocalApp(kApp);
        Analytics::SendEvent_AppStart(kApp);
    }
    void UnloadGame() override {}

    std::string GetMainMenuSceneName() const override { return "App_Main_Menu"; }
    bool FirstSceneIsAddressed() const override { return true; }
    bool FadeOutAfterLoadingFirstScene() const override { return true; }
    bool AutoCallOnGameInitializedAndLoadFirstScene() const override { return true; }

private:
    using Analytics = PW::AppAnalyticsManager;
    static constexpr auto kApp = PW::Constants::Apps::CurrentAppName::Skyvale;

    // Only going into pause is reported; coming back sends nothing. One run can thus send several
    // quit events, told apart by their state.
    void OnPause(bool isPaused) override {
        if (isPaused) Analytics::SendEvent_AppQuit(kApp, Analytics::AppState::pause);
    }
    void OnQuit() override { Analytics::SendEvent_AppQuit(kApp, Analytics::AppState::kill); }
    void OnDestroy() override { Analytics::SendEvent_AppQuit(kApp, Analytics::AppState::none); }
};

ENGINE_TYPE(GameManagerAppExample);
