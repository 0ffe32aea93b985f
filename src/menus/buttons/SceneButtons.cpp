/*
 * Sends the player to another scene when a button is clicked, and tells the analytics which screen
 * comes next. Both loading components hook their LoadScene to a Button in OnStart, and both end in
 * FadeTo, which hands the request to the ScenesManager. Sound and reports come first, so they are
 * under way before the fade is requested. The third component loads nothing: its click overwrites
 * the shared analytics screen name, where the last writer wins.
 */
#include "menus/buttons/SceneButtons.h"

#include "assets/analytics/GaManagerStonelay.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/scenes/ScenesManager.h"
#include "sound/SoundManager.h"

using namespace engine;
using SL::Managers::GaManagerStonelay;

ENGINE_TYPE(LoadSceneOnClickBasic);
ENGINE_TYPE(SL::LoadSceneOnClickCanvasSL);
ENGINE_TYPE(SL::SetPopupPanelTargetScreen);

namespace {

constexpr float kClickedScale = 1.25f;
constexpr float kClickedScaleSeconds = 0.5f;

// Does nothing when there is no ScenesManager. The new scene fades in whatever the caller asks,
// and addressed scenes are not unloaded; only the fade out is left to choose.
void FadeTo(const std::string& scene, bool isAddressed, bool fadeOut) {
    if (auto* scenes = PW::ScenesManager::Instance()) {
        scenes->FadeAndLoadScene(scene, isAddressed, /*unloadAllAddressedScenes=*/false, /*fadeIn=*/true, fadeOut);
    }
}

}  // namespace

void LoadSceneOnClickBasic::Describe(Schema<LoadSceneOnClickBasic>& schema) {
    schema.Field("isAddressed", &LoadSceneOnClickBasic::isAddressed)
        .Field("autoFadeOut", &LoadSceneOnClickBasic::autoFadeOut)
        .Field("tweenScale", &LoadSceneOnClickBasic::tweenScale)
        .Field("useModular", &LoadSceneOnClickBasic::useModular)
        .Field("sceneName", &LoadSceneOnClickBasic::sceneName, IsAddress)
        .Field("sceneNameModular", &LoadSceneOnClickBasic::sceneNameModular)
        .Action("LoadScene", &LoadSceneOnClickBasic::LoadScene);
}

// GetOrAdd guarantees a button to listen to, even on an object that was set up without one.
void LoadSceneOnClickBasic::OnStart() {
    GetObject().GetOrAdd<Button>().onClick.Add(this, &LoadSceneOnClickBasic::LoadScene);
}

void LoadSceneOnClickBasic::LoadScene() {
    // The target comes from the present x scale, so a button at 0.8 springs to 1.0.
    if (tweenScale) {
        Tweens::Scale(GetTransform(), kClickedScale * GetTransform().LocalScale().x, kClickedScaleSeconds)
            .SetEase(Ease::OutElastic);
    }
    if (const auto* sounds = PW::SoundManager::Settings()) sounds->PlayGoBackButtonSound();
    const std::string& scene = ChosenScene();
    Log::Info("Player", "Loading scene: {}", scene);
    FadeTo(scene, isAddressed, autoFadeOut);
}

// A modular button without its variable logs an error and falls back to sceneName, so there is a
// name to load either way. isAddressed applies to whichever name is chosen.
const std::string& LoadSceneOnClickBasic::ChosenScene() const {
    if (useModular && sceneNameModular) return sceneNameModular->RuntimeValue();
    if (useModular) Log::Error("Could not retrieve last map scene!");
    return sceneName;
}

namespace SL {

void LoadSceneOnClickCanvasSL::Describe(Schema<LoadSceneOnClickCanvasSL>& schema) {
    schema.Field("button", &LoadSceneOnClickCanvasSL::button)
        .Field("sceneName", &LoadSceneOnClickCanvasSL::sceneName)
        .Field("onClickSound", &LoadSceneOnClickCanvasSL::onClickSound)
        .Field("analyticsScreenToLoadName", &LoadSceneOnClickCanvasSL::analyticsScreenToLoadName)
        .Field("analyticsScreenToLoadType", &LoadSceneOnClickCanvasSL::analyticsScreenToLoadType)
        .Field("endMinigame", &LoadSceneOnClickCanvasSL::endMinigame)
        .Field("setPopupScreen", &LoadSceneOnClickCanvasSL::setPopupScreen)
        .Field("popupScreenName", &LoadSceneOnClickCanvasSL::popupScreenName)
        .Action("LoadScene", &LoadSceneOnClickCanvasSL::LoadScene);
}

// An assigned button takes precedence over the one on this object. With neither, nothing is hooked
// up and LoadScene has to be called in another way.
void LoadSceneOnClickCanvasSL::OnStart() {
    if (!button) button = Get<Button>();
    if (button) button->onClick.Add(this, &LoadSceneOnClickCanvasSL::LoadScene);
}

// The scene decides both flags: Garage is addressed and fades out, TitleScreen is not addressed,
// and Road is addressed but keeps the overlay up.
void LoadSceneOnClickCanvasSL::LoadScene() {
    using enum Constants::Scenes::ScenesNames;
    PW::SoundManager::PlaySound(onClickSound);
    Report();
    // The road stops the overlay itself, once the truck stands on it.
    FadeTo(GetSceneString(sceneName), /*isAddressed=*/sceneName != TitleScreen, /*fadeOut=*/sceneName != Road);
}

// The three reports are independent, and each has its own switch. An empty
// analyticsScreenToLoadName leaves the current screen as it was.
void LoadSceneOnClickCanvasSL::Report() const {
    if (endMinigame) GaManagerStonelay::EndMinigameLevel(LogEventCallback::Return, false);
    if (!analyticsScreenToLoadName.empty()) {
        GaManagerStonelay::SetCurrentScreen(analyticsScreenToLoadName, analyticsScreenToLoadType);
    }
    if (setPopupScreen) MobileAnalytics::currentAnalyticsScreen() = popupScreenName;
}

void SetPopupPanelTargetScreen::Describe(Schema<SetPopupPanelTargetScreen>& schema) {
    schema.Field("newScreenName", &SetPopupPanelTargetScreen::newScreenName);
}

// Without a Button on the same object the component stays idle.
void SetPopupPanelTargetScreen::OnStart() {
    if (auto* button = Get<Button>()) button->onClick.Add(this, &SetPopupPanelTargetScreen::OnButtonClicked);
}

}  // namespace SL
