/*
 * Loads content by address, remembers persistent assets in two registries and lists the scenes it
 * loaded. A request looks in its registry first, then waits for the manager to start, loads, calls
 * back and is registered. The start flag and the running loads belong to a separate service, so a
 * load may be asked for before the manager exists. One registry is emptied at each scene change,
 * while entries in the other go only when they are released.
 */
#include "assets/AssetAddressManager.h"

#include "engine/content/Template.h"
#include "engine/core/Core.h"
#include "engine/net/WebRequest.h"
#include "framework/functions/Date.h"
#include "framework/scenes/ScenesManager.h"

using namespace engine;

namespace PW {
namespace {

using Entry = AssetAddressManager::AddressedLoadedObjectData;

constexpr int kMaxFramesToInitialize = 9000;

/// Also owns the running loads, which may begin before there is a manager.
struct Loader : Object {
    // Stays true once OnStart has set it, so it does not prove that there is a manager now; code
    // that needs one checks Instance() as well.
    bool isInitialized = false;
    Signal<> onInitialized;
};

/// From both registries. Tells whether there was a match.
template <class Matches>
bool ReleaseEntries(Matches matches) {
    AssetAddressManager* manager = AssetAddressManager::Instance();
    if (!manager) return false;
    // Both registries are searched even after a match in the first, because the counts are added
    // up and not joined by a short-circuiting test.
    const std::size_t released = std::erase_if(manager->loadedObjectsResetedEndOfScene, matches);
    return released + std::erase_if(manager->loadedObjectsKeptBetweenScenes, matches) > 0;
}

Routine DownloadCR(std::string address, Callback<bool> onCompleted) {
    const bool exists = co_await AssetAddressManager::IsCached(address);
    onCompleted(exists);
}

// Scales progress into part of a longer bar: with a start of 0.5 and a divider of 2, a request at
// 0.4 reports 0.7. The loop ends without a last report once the request is done or gone, so the
// caller has to fill the bar itself.
Routine ReportProgressCR(Ref<const WebRequest> request, Callback<float> progress, float start, float divider) {
    while (request && !request->IsDone()) {
        progress(start + request->Progress() / divider);
        co_await NextFrame();
    }
}

}  // namespace

void AssetAddressManager::OnStart() {
    Log::Info("AssetAddress", "The asset loader is initialised");
    // Set before the signal is raised, so that a callback that asks finds the loader initialised.
    Service<Loader>().isInitialized = true;
    OnAssetAddressInitialized().InvokeAndClear();
    ScenesManager::OnSceneLoaded().Add(this, UnloadDataOnSceneLoaded);
}

bool AssetAddressManager::IsAssetAddressInitialized() {
    return Service<Loader>().isInitialized;
}

Signal<>& AssetAddressManager::OnAssetAddressInitialized() {
    return Service<Loader>().onInitialized;
}

// Returns in the same way whether the manager started or the frames ran out, so a caller that must
// know has to ask IsAssetAddressInitialized afterwards. LoadCR does not ask, and tries the load in
// either case.
Routine AssetAddressManager::WaitForInitialization() {
    for (int frames = 0; frames < kMaxFramesToInitialize && !IsAssetAddressInitialized(); ++frames)
        co_await NextFrame();
}

std::string AssetAddressManager::GetAssetNameFromAddress(std::string_view address) {
    return std::string(Assets::NameOf(address));
}

std::string AssetAddressManager::BuildDateFolder() {
    return Functions::Date::Format(Functions::Date::Now(), "dd-MM-yy_hh-mm");
}

void AssetAddressManager::Run(Routine routine) {
    engine::StartTask(Service<Loader>(), std::move(routine));
}

Routine AssetAddressManager::LoadCR(Request request) {
    if (const AssetRef<Asset> registered = FindRegistered(request)) {
        Log::Info("Network", "Address found already loaded: {}", request.address);
        request.onCompleted(registered);
        co_return;
    }
    co_await WaitForInitialization();
    // Waits even when the manager is long since ready, so that a fresh load never calls back
    // within the call that asked for it.
    co_await NextFrame();

    // An asset of another type counts as a failure, because the callback made by MakeRequest casts
    // without a check of its own.
    if (const AssetRef<Asset> asset = Assets::LoadAny(request.address); asset && request.isWantedType(*asset)) {
        Complete(request, asset);
        co_return;
    }
    if (request.keeping == Keeping::None) {
        Log::Error("Could not load asset from bundle. Address: {}", request.address);
    } else {
        Log::Error("Error on operation finished. persistent asset not loaded! Address: {}", request.address);
    }
    request.onError(request.address);
}

// Null for a plain load, and for any load while there is no manager. Callers take null to mean
// that nothing is looked up or kept.
AssetAddressManager::Registry* AssetAddressManager::RegistryFor(Keeping keeping) {
    AssetAddressManager* manager = Instance();
    if (!manager || keeping == Keeping::None) return nullptr;
    return keeping == Keeping::ForRun ? &manager->loadedObjectsKeptBetweenScenes
                                      : &manager->loadedObjectsResetedEndOfScene;
}

AssetRef<Asset> AssetAddressManager::FindRegistered(const Request& request) {
    const Registry* registry = RegistryFor(request.keeping);
    if (!registry) return nullptr;
    const std::string_view name = Assets::NameOf(request.address);
    // Searches from the newest entry. Only the name and type are compared, not the whole address,
    // so assets that share both are not told apart.
    const auto found = std::find_if(registry->rbegin(), registry->rend(), [&](const Entry& entry) {
        return entry.name == name && request.isWantedType(*entry.loadedObject);
    });
    return found == registry->rend() ? nullptr : found->loadedObject;
}

void AssetAddressManager::Complete(const Request& request, const AssetRef<Asset>& asset) {
    if (request.keeping != Keeping::None) Log::Info("Player", "operation finished with success");
    // Runs before the entry is added, so a release made inside the callback does not reach this
    // entry. The registry is looked up only afterwards, in case the manager has changed by then.
    request.onCompleted(asset);
    if (Registry* registry = RegistryFor(request.keeping)) {
        const std::string type = std::filesystem::path(asset->Address()).extension().string();
        Log::Info("Player", "Adding data to list: {} // Object Type: {}", asset->Name(), type);
        registry->push_back({asset->Name(), asset});
    }
}

Routine AssetAddressManager::LoadTemplateAsyncCR(std::string address, OnTemplate onCompleted, OnFailure onError) {
    const auto deliverRoot = [onCompleted](const AssetRef<Template>& loaded) { onCompleted(loaded->Root()); };
    return LoadAssetAsyncCR<Template>(std::move(address), {kNoOwner, deliverRoot}, std::move(onError));
}

void AssetAddressManager::LoadTemplateAsync(std::string address, OnTemplate onCompleted, OnFailure onError) {
    Run(LoadTemplateAsyncCR(std::move(address), std::move(onCompleted), std::move(onError)));
}

Task<Ref<Scene>> AssetAddressManager::LoadScene(std::string address) {
    const Ref<Scene> scene = co_await Scenes::LoadLater(address);
    // Without a manager the scene is still returned, but it is not listed, so HasLoaded and
    // UnloadAllAddressedScenes do not know of it.
    if (scene && Instance()) {
        Log::Info("Player", "Finish scene loading! Scene is: {}", scene->Name());
        Instance()->loadedScenes.push_back(scene);
    }
    co_return scene;
}

bool AssetAddressManager::HasLoaded(const Scene& scene) {
    return Instance() && std::ranges::count(Instance()->loadedScenes, &scene, &Ref<Scene>::Get) > 0;
}

void AssetAddressManager::UnloadScene(Scene& scene) {
    // An unlisted scene, or a missing manager, is only logged; the scene is unloaded all the same.
    if (!Instance() || std::erase(Instance()->loadedScenes, &scene) == 0)
        Log::Error("Trying to unload a not loaded scene");
    scene.Unload();
}

void AssetAddressManager::UnloadAllAddressedScenes() {
    if (!Instance()) return;
    Instance()->UnloadAssetsThatResetOnEndOfScene();
    // The list is emptied before the unloading starts, so nothing that runs during it can alter
    // the list being walked. The newest scene goes first.
    const std::vector<Ref<Scene>> scenes = std::exchange(Instance()->loadedScenes, {});
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        if (*scene) (*scene)->Unload();
    }
}

void AssetAddressManager::UnloadDataOnSceneLoaded(const std::string&) {
    if (Instance()) Instance()->UnloadAssetsThatResetOnEndOfScene();
}

void AssetAddressManager::ReleaseAsset(const AssetRef<Asset>& asset) {
    if (asset) ReleasePartsOf(asset->Name());
}

void AssetAddressManager::ReleaseAsset(const SceneMember* instance) {
    if (instance) ReleasePartsOf(instance->Name());
}

void AssetAddressManager::ReleasePartsOf(const std::string& name) {
    // Matches entries whose name lies anywhere in the given one: "BigCar(Clone)" releases both
    // "BigCar" and "Car". The test holds its own copy of the name, since erasing may let go of the
    // asset that the name came from.
    const auto isPart = [name](const Entry& entry) { return name.find(entry.name) != name.npos; };
    if (Instance() && !ReleaseEntries(isPart)) {
        Log::Info("Player", "Trying to unload an asset that has not been saved. Name: {}", name);
    }
}

void AssetAddressManager::ReleaseAsset(const AddressedLoadedObjectData& entry) {
    for (Registry* registry : {RegistryFor(Keeping::ForScene), RegistryFor(Keeping::ForRun)}) {
        if (!registry) return;
        // Compares addresses in memory, so the argument must be the element inside the registry; a
        // copy of it matches nothing. Once erased, the caller's reference is no longer valid.
        const auto found = std::ranges::find_if(*registry, [&](const Entry& listed) { return &listed == &entry; });
        if (found == registry->end()) continue;
        registry->erase(found);
        return;
    }
}

void AssetAddressManager::ReleaseAssetByName(std::string name, bool isFullAddress) {
    if (isFullAddress) name = GetAssetNameFromAddress(name);
    // Cuts from the first bracket, so "Car(Clone)(Clone)" also becomes "Car".
    if (name.ends_with("(Clone)")) name.erase(name.find('('));
    ReleaseEntries([&](const Entry& entry) { return entry.name == name; });
}

Task<bool> AssetAddressManager::IsCached(std::string address) {
    co_await NextFrame();
    co_return Assets::Exists(address);
}

void AssetAddressManager::DownloadDependenciesAsync(std::string address, Callback<bool> onCompleted) {
    Run(DownloadCR(std::move(address), std::move(onCompleted)));
}

void AssetAddressManager::GetProgressBarAsync(const WebRequest& request, Callback<float> progress,
                                              float startProgressValue, float progressDivider) {
    // A divider of zero is taken as 1, which leaves the progress unscaled and avoids dividing by
    // zero.
    Run(ReportProgressCR(&request, std::move(progress), startProgressValue,
                         progressDivider == 0.0f ? 1.0f : progressDivider));
}

}  // namespace PW

ENGINE_TYPE(PW::AssetAddressManager);
