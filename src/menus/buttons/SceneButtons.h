#pragma once

#include "assets/analytics/MobileAnalytics.h"
#include "engine/core/Component.h"
#include "framework/constants/Scenes.h"
#include "framework/modular/Variables.h"
#include "sound/SoundName.h"

namespace engine {
class Button;
}

/// A button that fades to the scene named in a field or in a shared variable.
class LoadSceneOnClickBasic : public engine::Component {
public:
    bool isAddressed = true;
    bool autoFadeOut = true;
    bool tweenScale = false;
    bool useModular = false;
    std::string sceneName = "Skyvale_Paintshop";
    engine::AssetRef<PW::Modular::StringVariable> sceneNameModular;

    static void Describe(engine::Schema<LoadSceneOnClickBasic>& schema);
    void LoadScene();

private:
    void OnStart() override;
    const std::string& ChosenScene() const;
};

namespace SL {

/// A back button, which leads to one of the game's scenes.
class LoadSceneOnClickCanvasSL : public engine::Component {
public:
    engine::Ref<engine::Button> button;  ///< By default, its own.
    Constants::Scenes::ScenesNames sceneName = Constants::Scenes::ScenesNames::ScenesManager;
    SoundName onClickSound = "SFX/UI/UI_Return_02";

    std::string analyticsScreenToLoadName;
    ScreenTypeStonelay analyticsScreenToLoadType = ScreenTypeStonelay::Game;
    bool endMinigame = false;  ///< Stops the minigame's timer.
    bool setPopupScreen = false;
    std::string popupScreenName = "mainMenu";

    static void Describe(engine::Schema<LoadSceneOnClickCanvasSL>& schema);
    void LoadScene();

private:
    void OnStart() override;
    void Report() const;
};

/// Beside a button: names the screen that the next popup reports.
class SetPopupPanelTargetScreen : public engine::Component {
public:
    std::string newScreenName = "forParents";

    static void Describe(engine::Schema<SetPopupPanelTargetScreen>& schema);
    void OnButtonClicked() { MobileAnalytics::currentAnalyticsScreen() = newScreenName; }

private:
    void OnStart() override;
};

}  // namespace SL
