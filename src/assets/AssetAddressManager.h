#pragma once

#include "engine/content/Assets.h"
#include "framework/Singleton.h"

namespace engine {
class Picture;
class WebRequest;
}  // namespace engine

namespace PW {

/// The gateway to content by address. A load reports on a later frame, to one of its two callbacks. A plain load
/// keeps nothing: hold on to the asset, or copy the template, in the callback. A persistent load keeps the asset in a
/// registry, until the scene changes or for the whole run, and hands it out at once when it is asked for again.
/// Each load has a routine twin (`...CR`) to await.
class AssetAddressManager : public Singleton<AssetAddressManager> {
public:
    template <class T>
    using OnAsset = engine::Callback<engine::AssetRef<T>>;
    using OnTemplate = engine::Callback<engine::SceneObject&>;
    /// Gets the address.
    using OnFailure = engine::Callback<const std::string&>;

    struct AddressedLoadedObjectData {
        std::string name;
        engine::AssetRef<engine::Asset> loadedObject;
    };
    using Registry = std::vector<AddressedLoadedObjectData>;

    Registry loadedObjectsResetedEndOfScene;
    Registry loadedObjectsKeptBetweenScenes;
    /// Those that LoadScene loaded, oldest first.
    std::vector<engine::Ref<engine::Scene>> loadedScenes;

    static bool IsAssetAddressInitialized();
    /// Raised once.
    static engine::Signal<>& OnAssetAddressInitialized();
    /// Gives up after 9000 frames.
    static engine::Routine WaitForInitialization();
    static std::string GetAssetNameFromAddress(std::string_view address);
    /// The date and time, as dd-MM-yy_hh-mm.
    static std::string BuildDateFolder();

    /// A picture is always loaded persistently, for the scene.
    template <class T>
    static engine::Routine LoadAssetAsyncCR(std::string address, OnAsset<T> onCompleted, OnFailure onError = {}) {
        const Keeping keeping = std::is_same_v<T, engine::Picture> ? Keeping::ForScene : Keeping::None;
        return LoadCR(MakeRequest<T>(std::move(address), onCompleted, onError, keeping));
    }
    template <class T>
    static void LoadAssetAsync(std::string address, OnAsset<T> onCompleted, OnFailure onError = {}) {
        Run(LoadAssetAsyncCR<T>(std::move(address), onCompleted, onError));
    }

    template <class T>
    static engine::Routine LoadAssetPersistentAsyncCR(std::string address, OnAsset<T> onCompleted, OnFailure onError,
                                                      bool keepBetweenScenes) {
        const Keeping keeping = keepBetweenScenes ? Keeping::ForRun : Keeping::ForScene;
        return LoadCR(MakeRequest<T>(std::move(address), onCompleted, onError, keeping));
    }
    template <class T>
    static void LoadAssetPersistentAsync(std::string address, OnAsset<T> onCompleted, OnFailure onError,
                                         bool keepBetweenScenes) {
        Run(LoadAssetPersistentAsyncCR<T>(std::move(address), onCompleted, onError, keepBetweenScenes));
    }

    /// Delivers the template's root, to be instantiated.
    static engine::Routine LoadTemplateAsyncCR(std::string address, OnTemplate onCompleted, OnFailure onError = {});
    static void LoadTemplateAsync(std::string address, OnTemplate onCompleted, OnFailure onError = {});

    /// To await. It waits for no initialisation, logs nothing and gives null for a failure.
    template <class T>
    static engine::Task<engine::AssetRef<T>> LoadAssetAsyncWithoutReleasing(std::string address) {
        return engine::Assets::LoadLater<T>(std::move(address));
    }

    /// Additive; the scene becomes the active one. Gives null for a failure.
    static engine::Task<engine::Ref<engine::Scene>> LoadScene(std::string address);
    static bool HasLoaded(const engine::Scene& scene);
    /// The scene is gone at the end of the frame.
    static void UnloadScene(engine::Scene& scene);
    static void UnloadAllAddressedScenes();

    // Releasing only drops registry entries: an asset stays loaded for as long as anything else uses it.
    /// Every entry whose name is part of the asset's name.
    static void ReleaseAsset(const engine::AssetRef<engine::Asset>& asset);
    /// The same for a template, or an instance made from one.
    static void ReleaseAsset(const engine::SceneMember* instance);
    static void ReleaseAsset(const AddressedLoadedObjectData& entry);
    /// Every entry of exactly that name, which may end in "(Clone)".
    static void ReleaseAssetByName(std::string name, bool isFullAddress);
    static void UnloadDataOnSceneLoaded(const std::string& sceneName);
    void UnloadAssetsThatResetOnEndOfScene() { loadedObjectsResetedEndOfScene.clear(); }

    // All content is installed with the game, so these two only tell whether the address exists.
    static engine::Task<bool> IsCached(std::string address);
    static void DownloadDependenciesAsync(std::string address, engine::Callback<bool> onCompleted);
    /// Reports `startProgressValue` + the request's progress / `progressDivider` each frame until it is done.
    static void GetProgressBarAsync(const engine::WebRequest& request, engine::Callback<float> progress,
                                    float startProgressValue, float progressDivider);

private:
    enum class Keeping { None, ForScene, ForRun };

    struct Request {
        std::string address;
        bool (*isWantedType)(const engine::Object& asset);
        OnAsset<engine::Asset> onCompleted;
        OnFailure onError;
        Keeping keeping;
    };

    template <class T>
    static Request MakeRequest(std::string address, OnAsset<T> onCompleted, OnFailure onError, Keeping keeping) {
        const auto isT = [](const engine::Object& asset) { return dynamic_cast<const T*>(&asset) != nullptr; };
        const auto deliver = [onCompleted](const auto& asset) { onCompleted(std::static_pointer_cast<T>(asset)); };
        return {std::move(address), isT, {engine::kNoOwner, deliver}, std::move(onError), keeping};
    }

    static void Run(engine::Routine routine);
    static engine::Routine LoadCR(Request request);
    static Registry* RegistryFor(Keeping keeping);
    static engine::AssetRef<engine::Asset> FindRegistered(const Request& request);
    static void Complete(const Request& request, const engine::AssetRef<engine::Asset>& asset);
    static void ReleasePartsOf(const std::string& name);

    void OnStart() override;
};

}  // namespace PW
