#pragma once

#include "assets/AssetAddressManager.h"
#include "engine/core/Log.h"

/// The base of a settings asset of which one copy is loaded for the whole run and then reached statically.
template <class T>
class AddressedDataAsset : public engine::Asset {
public:
    using OnInstance = engine::Callback<T*, bool>;
    using OnFailure = PW::AssetAddressManager::OnFailure;

    /// Null before it is loaded, and after it has been released and unloaded.
    static T* Instance() { return engine::Service<State>().instance; }
    static bool HasInstance() { return Instance() != nullptr; }
    /// Those who wait for the copy. A failed load leaves them waiting for the next.
    static engine::Signal<T*, bool>& OnDataAssetSingletonInitialized() {
        return engine::Service<State>().onInitialized;
    }

    static void LoadInstance(std::string address, OnInstance onInstanceLoaded, OnFailure onFailed = {}) {
        OnDataAssetSingletonInitialized().Add(std::move(onInstanceLoaded));
        Manager::LoadAssetPersistentAsync<T>(std::move(address), OnDelivery(), std::move(onFailed), true);
    }

    /// Loads nothing unless the asset manager is ready.
    static engine::Routine LoadInstanceCR(std::string address, OnInstance onInstanceLoaded, OnFailure onFailed = {}) {
        OnDataAssetSingletonInitialized().Add(std::move(onInstanceLoaded));
        if (Manager::IsAssetAddressInitialized()) {
            co_await Manager::LoadAssetPersistentAsyncCR<T>(address, OnDelivery(), onFailed, true);
        } else {
            engine::Log::Error("The asset manager is not initialised, so {} cannot be loaded", address);
        }
    }

    static void Release() {
        if (T* instance = Instance()) Manager::ReleaseAsset(instance->shared_from_this());
    }

    static void OnInstanceLoadedDataAsset(engine::AssetRef<T> result) {
        engine::Service<State>().instance = result.get();
        result->OnInitialized();
        OnDataAssetSingletonInitialized().InvokeAndClear(result.get(), true);
    }

    /// Ends a load that the caller made itself. Null stands for a failure, of which those who wait are told.
    static void OnInstanceLoaded(engine::AssetRef<T> result) {
        if (result) return OnInstanceLoadedDataAsset(std::move(result));
        OnDataAssetSingletonInitialized().InvokeAndClear(nullptr, false);
        OnInitializationFailed();
    }

    static void OnInitializationFailed() { engine::Log::Error("A data asset could not be initialised"); }

    /// Each time a load hands the copy out.
    virtual void OnInitialized() {}

private:
    using Manager = PW::AssetAddressManager;

    struct State {
        engine::Ref<T> instance;
        engine::Signal<T*, bool> onInitialized;
    };

    static Manager::OnAsset<T> OnDelivery() { return {engine::kNoOwner, &OnInstanceLoadedDataAsset}; }
};
