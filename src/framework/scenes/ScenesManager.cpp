/*
 * Switches scenes one at a time. FadeAndLoadScene starts SwitchCR, which raises the overlay if
 * asked, leaves the active scene, enters the next one and then takes the overlay down or leaves
 * that to the new scene. LoadSceneAdditive starts the first load, which has no scene to leave. The
 * flags m_isLoadingScene and m_showingLoadingAnimation together refuse a second switch while one
 * is under way. The scene signals live in a service, so listeners can subscribe without a manager
 * instance.
 */
#include "framework/scenes/ScenesManager.h"

#include "assets/AssetAddressManager.h"
#include "assets/overlay/LoadingCanvasBase.h"
#include "engine/content/Assets.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "framework/constants/Cam.h"
#include "framework/constants/Colors.h"
#include "framework/constants/Scenes.h"
#include "framework/tween/Tween.h"
#include "ui/firstrun/SplashscreenAnim.h"

using namespace engine;
namespace SceneTable = SL::Constants::Scenes;

namespace PW {
namespace {

struct Shared {
    ScenesManager::SceneSignal onBeforeSceneUnloaded;
    ScenesManager::SceneSignal onSceneLoaded;
    bool loadedFromManagerScene = true;
};

}  // namespace

void ScenesManager::Describe(Schema<ScenesManager>& schema) {
    schema.Field("splashScreenTemplate", &ScenesManager::splashScreenTemplate)
        .Field("loadingAnimation", &ScenesManager::loadingAnimation);
}

ScenesManager::SceneSignal& ScenesManager::OnBeforeSceneUnloaded() {
    return Service<Shared>().onBeforeSceneUnloaded;
}
ScenesManager::SceneSignal& ScenesManager::OnSceneLoaded() {
    return Service<Shared>().onSceneLoaded;
}
bool ScenesManager::LoadedFromManagerScene() {
    return Service<Shared>().loadedFromManagerScene;
}

void ScenesManager::LoadBVScenesManagerScene(bool verifyIfAlreadyLoaded) {
    if (verifyIfAlreadyLoaded && (Instance() || Scenes::Loaded().size() > 1)) return;
    Scenes::Load(SceneTable::ScenesManager, Scenes::Activation::LeaveInactive);
}

void ScenesManager::OnAwake() {
    SetUpFadeCam();
    InstantiateSplashScreen();
    ShowFadeCam(false);
    Service<Shared>().loadedFromManagerScene = Scenes::Loaded().size() < 2;
}

void ScenesManager::SetUpFadeCam() {
    m_fadeCam = GetInChildren<Camera>();
    if (!m_fadeCam) m_fadeCam = &SceneObject::Create("FadeCam", &GetTransform()).Add<Camera>();
    m_fadeCam->background = Constants::Colors::White;
    m_fadeCam->clear = true;
    m_fadeCam->layers = {};
}

SceneObject* ScenesManager::GetFadeCam() const {
    return m_fadeCam ? &m_fadeCam->GetObject() : nullptr;
}

void ScenesManager::ShowFadeCam(bool isShown) {
    SetActive(m_fadeCam, isShown);
}

void ScenesManager::InstantiateSplashScreen() {
    if (!LoadedFromManagerScene()) return;
    if (!splashScreenTemplate) return Log::Error("Please assign a splash screen with an SplashscreenAnim component");
    // The template reference is emptied here, so a later call cannot make a second splash screen.
    m_splashScreen = Instantiate(std::exchange(splashScreenTemplate, nullptr));
}

void ScenesManager::AddOnSplashScreenFinishedListener(Callback<> callback) {
    const bool isPlaying = m_splashScreen && m_splashScreen->GetObject().IsActive() && !m_splashScreen->HasFinished();
    isPlaying ? SplashscreenAnim::OnSplashScreenFinished().Add(std::move(callback)) : callback();
}

RoutineHandle ScenesManager::RunOverlay(OverlayStep step) {
    LoadingCanvasBase* overlay = loadingAnimation;
    return overlay ? overlay->StartTask((overlay->*step)()) : RoutineHandle();
}

void ScenesManager::ForceStartLoadingAnimationWithFadeIn() {
    m_showingLoadingAnimation = true;
    SetActive(loadingAnimation, true);
    RunOverlay(&LoadingCanvasBase::PlayLoadingCanvas);
}

void ScenesManager::ForceStartLoadingAnimationWithoutFadeIn() {
    m_showingLoadingAnimation = true;
    SetActive(loadingAnimation, true);
    RunOverlay(&LoadingCanvasBase::PlayLoadingCanvasWithoutFadeIn);
}

void ScenesManager::StopLoadingAnimation() {
    // The flag falls before the overlay has finished closing, so a second call does nothing and
    // the overlay no longer holds back a new switch.
    if (std::exchange(m_showingLoadingAnimation, false)) RunOverlay(&LoadingCanvasBase::StopLoadingCanvas);
}

Routine ScenesManager::FadeOutCR() {
    co_await RunOverlay(&LoadingCanvasBase::StopLoadingCanvas);
    // Unlike StopLoadingAnimation, this keeps the flag up until the overlay has closed, so a
    // switch cannot begin during the fade.
    m_showingLoadingAnimation = false;
}

void ScenesManager::FadeAndLoadScene(const std::string& sceneName, bool sceneToLoadIsAddressed,
                                     bool unloadAllAddressedScenes, bool fadeIn, bool fadeOut) {
    // A request that comes during a switch is dropped, not queued.
    if (sceneName.empty() || !LoadSceneIsAllowed()) return;
    Start(SwitchCR({sceneName, sceneToLoadIsAddressed, unloadAllAddressedScenes, fadeIn, fadeOut}));
}

// Takes the request by value, because the routine runs on after the caller's strings may be gone.
Routine ScenesManager::SwitchCR(Switch request) {
    m_sceneLoaded = false;
    m_isLoadingScene = true;
    if (request.fadeIn) {
        m_showingLoadingAnimation = true;
        SetActive(loadingAnimation, true);
        co_await RunOverlay(&LoadingCanvasBase::PlayLoadingCanvas);
    }

    co_await LeaveSceneCR(request.unloadAllAddressedScenes);
    m_sceneLoaded = co_await EnterSceneCR(request.sceneName, request.isAddressed);
    // After a failure the title screen comes instead. The scene that failed cannot stop the
    // overlay, so fadeOut is forced, whatever the caller chose. Should the title screen fail too,
    // the fade camera stays on and OnSceneLoaded is not raised.
    if (!m_sceneLoaded) {
        request.fadeOut = true;
        m_sceneLoaded = co_await EnterSceneCR(SceneTable::TitleScreen, false);
    }
    if (m_sceneLoaded) {
        ShowFadeCam(false);
        // m_isLoadingScene is still set here, so a listener that calls FadeAndLoadScene is
        // refused.
        OnSceneLoaded().Invoke(m_currentSceneName);
    }

    if (request.fadeOut) co_await FadeOutCR();
    m_isLoadingScene = false;
}

// The order matters: listeners are told while the old scene still exists, the fade camera takes
// over once that scene's own camera is gone, and unused assets are released only after the unload,
// when the scene no longer needs them.
Routine ScenesManager::LeaveSceneCR(bool unloadAllAddressedScenes) {
    ForceInvokeBeforeSceneUnloaded();
    co_await NextFrame();
    co_await UnloadActiveSceneCR();
    ShowFadeCam(true);
    Assets::ReleaseUnused();
    Constants::Cam::SetMain(nullptr);
    Tween::ClearDictionary();
    if (unloadAllAddressedScenes) AssetAddressManager::UnloadAllAddressedScenes();
}

Routine ScenesManager::UnloadActiveSceneCR() {
    const Ref<Scene> scene = &Scenes::Active();
    if (scene == GetObject().GetScene()) co_return;
    AssetAddressManager::HasLoaded(*scene) ? AssetAddressManager::UnloadScene(*scene) : scene->Unload();
    co_await NextFrame();
}

// An addressed scene that fails is tried again under the same name as a built-in one. With
// SwitchCR's fallback, an addressed name that exists nowhere leads to three loads: addressed,
// built-in, title screen.
Task<bool> ScenesManager::EnterSceneCR(std::string sceneName, bool isAddressed) {
    if (isAddressed) {
        const bool isLoaded = co_await LoadSceneAndSetActiveAsync(sceneName, true);
        if (isLoaded) co_return true;
        Log::Error("Loading the addressed scene {} failed; loading it again as a built-in scene", sceneName);
    }
    co_return co_await LoadSceneAndSetActiveAsync(sceneName, false);
}

Task<bool> ScenesManager::LoadSceneAndSetActiveAsync(std::string sceneName, bool isAddressed) {
    if (isAddressed) AssetAddressManager::UnloadDataOnSceneLoaded({});
    Task<Ref<Scene>> load = isAddressed ? AssetAddressManager::LoadScene(sceneName) : Scenes::LoadLater(sceneName);
    const Ref<Scene> scene = co_await load;
    if (!scene) {
        Log::Error("Loading the {} scene {} failed", isAddressed ? "addressed" : "built-in", sceneName);
        co_return false;
    }
    // The wait lets the new scene's objects start before the caller raises OnSceneLoaded. The
    // current name changes only after a success.
    co_await NextFrame();
    m_currentSceneName = sceneName;
    co_return true;
}

void ScenesManager::LoadSceneAdditive(const std::string& sceneName, bool isAddressed, bool fadeOut) {
    // Only a running load is checked, not the overlay, so the first scene can load behind an
    // overlay that is already up.
    if (!sceneName.empty() && !m_isLoadingScene) Start(LoadFirstSceneCR(sceneName, isAddressed, fadeOut));
}

Routine ScenesManager::LoadFirstSceneCR(std::string sceneName, bool isAddressed, bool fadeOut) {
    m_sceneLoaded = false;
    m_isLoadingScene = true;
    if (const Camera* camera = Constants::Cam::Main(); !camera || !camera->GetObject().IsActive()) ShowFadeCam(true);
    AssetAddressManager::UnloadDataOnSceneLoaded(Name());

    const bool isLoaded = co_await LoadSceneAndSetActiveAsync(sceneName, isAddressed);
    // There is no fallback here: after a failure no signal is raised and the fade camera is left
    // as it was.
    if (isLoaded) {
        ShowFadeCam(false);
        Tween::ClearDictionary();
        OnSceneLoaded().Invoke(sceneName);
    }
    m_isLoadingScene = false;
    if (fadeOut) co_await FadeOutCR();
    m_sceneLoaded = isLoaded;
}

void ScenesManager::ForceInvokeBeforeSceneUnloaded() {
    OnBeforeSceneUnloaded().Invoke(Scenes::Active().Name());
}

void ScenesManager::ForceInvokeOnSceneLoaded(const std::string& name) {
    // The given name goes only to the AssetAddressManager; listeners get the name of the scene
    // active now.
    AssetAddressManager::UnloadDataOnSceneLoaded(name);
    OnSceneLoaded().Invoke(Scenes::Active().Name());
}

}  // namespace PW

ENGINE_TYPE(PW::ScenesManager);
