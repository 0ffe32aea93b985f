#pragma once

#include "framework/Singleton.h"

namespace engine {
class Camera;
}
class LoadingCanvasBase;
class SplashscreenAnim;

namespace PW {

/// The only one who changes scenes. Its own scene stays loaded for the whole run, and each other scene takes the
/// place of the one before, beside it.
class ScenesManager : public Singleton<ScenesManager> {
public:
    using SceneSignal = engine::Signal<const std::string&>;

    engine::Ref<SplashscreenAnim> splashScreenTemplate;
    engine::Ref<LoadingCanvasBase> loadingAnimation;

    static void Describe(engine::Schema<ScenesManager>& schema);

    /// With the name of the scene that is about to go.
    static SceneSignal& OnBeforeSceneUnloaded();
    /// With the name of the new active scene, after its objects have started.
    static SceneSignal& OnSceneLoaded();
    /// Whether the run began with the managers' scene alone.
    static bool LoadedFromManagerScene();
    static void LoadBVScenesManagerScene(bool verifyIfAlreadyLoaded);

    /// The loading overlay is up.
    bool IsFading() const { return m_showingLoadingAnimation; }
    /// The overlay is still up although the new scene is there.
    bool IsFadingOut() const { return m_showingLoadingAnimation && m_sceneLoaded; }
    bool IsLoadingScene() const { return m_isLoadingScene; }
    bool LoadSceneIsAllowed() const { return !m_showingLoadingAnimation && !m_isLoadingScene; }
    const std::string& CurrentSceneName() const { return m_currentSceneName; }

    /// Replaces the active scene, unless a switch is not allowed now. Without `fadeOut` the overlay stays up until
    /// the new scene calls StopLoadingAnimation. A scene that does not exist leads to the main menu.
    void FadeAndLoadScene(const std::string& sceneName, bool sceneToLoadIsAddressed, bool unloadAllAddressedScenes,
                          bool fadeIn, bool fadeOut);
    void FadeAndLoadSceneAddressed(const std::string& sceneName) {
        FadeAndLoadScene(sceneName, true, false, true, true);
    }
    /// Loads the first scene of the run.
    void LoadSceneAdditive(const std::string& sceneName, bool isAddressed, bool fadeOut);
    engine::Task<bool> LoadSceneAndSetActiveAsync(std::string sceneName, bool isAddressed);
    /// Never unloads the managers' own scene.
    engine::Routine UnloadActiveSceneCR();

    void ForceStartLoadingAnimationWithFadeIn();
    void ForceStartLoadingAnimationWithoutFadeIn();
    void StopLoadingAnimation();

    void InstantiateSplashScreen();
    /// Calls back at once when no splash screen is showing.
    void AddOnSplashScreenFinishedListener(engine::Callback<> callback);
    void OnFirstSceneStartedLoading() { ShowFadeCam(true); }
    /// The camera that clears the screen while no scene has one.
    engine::SceneObject* GetFadeCam() const;

    void ForceInvokeBeforeSceneUnloaded();
    void ForceInvokeOnSceneLoaded(const std::string& name);

private:
    struct Switch {
        std::string sceneName;
        bool isAddressed, unloadAllAddressedScenes, fadeIn, fadeOut;
    };
    using OverlayStep = engine::Routine (LoadingCanvasBase::*)();

    void OnAwake() override;
    void SetUpFadeCam();
    void ShowFadeCam(bool isShown);
    engine::RoutineHandle RunOverlay(OverlayStep step);
    engine::Routine FadeOutCR();

    engine::Routine SwitchCR(Switch request);
    engine::Routine LeaveSceneCR(bool unloadAllAddressedScenes);
    engine::Task<bool> EnterSceneCR(std::string sceneName, bool isAddressed);
    engine::Routine LoadFirstSceneCR(std::string sceneName, bool isAddressed, bool fadeOut);

    engine::Ref<engine::Camera> m_fadeCam;
    engine::Ref<SplashscreenAnim> m_splashScreen;
    std::string m_currentSceneName = "ScenesManager";
    bool m_showingLoadingAnimation = false;
    bool m_sceneLoaded = false;
    bool m_isLoadingScene = false;
};

}  // namespace PW
