/*
 * Makes scene objects from templates whose address comes from a remote setting or a string
 * parameter. Two loaders go through `FetchTemplate`, so their `OnDelivered` must accept null and
 * may run before the request returns. The one with the string parameter asks the asset manager
 * directly and has a separate callback for failure. What arrives is an original, and each loader
 * instantiates it instead of showing it.
 */
#include "assets/loaders/TemplateLoaders.h"

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/net/RemoteSettings.h"
#include "framework/constants/Apps.h"
#include "framework/functions/TextUtility.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/startup/GameManager.h"
#include "menus/parents/TopCanvasController.h"

using namespace engine;

ENGINE_TYPE(InstantiateTemplateFromRemoteSettingsKey);
ENGINE_TYPE(InstantiateTemplateFromStringParam);
ENGINE_TYPE(TopCanvasLoader);

namespace {

// Changes only the copy, so the loaded original keeps its state. Activating the copy covers
// templates that are stored inactive, and a null parent leaves it where `Instantiate` put it.
SceneObject* ShowCopy(const SceneObject& original, Transform* parent) {
    SceneObject* copy = Instantiate(&original);
    copy->SetActive(true);
    if (parent) copy->GetTransform().SetParent(parent);
    return copy;
}

}  // namespace

void InstantiateTemplateFromRemoteSettingsKey::Describe(Schema<InstantiateTemplateFromRemoteSettingsKey>& schema) {
    using Self = InstantiateTemplateFromRemoteSettingsKey;
    schema.Field("RemoteStringKey", &Self::RemoteStringKey)
        .Field("DefaultLocalValue", &Self::DefaultLocalValue, IsAddress)
        .Field("loadFrom", &Self::loadFrom)
        .Field("loadAtStart", &Self::loadAtStart)
        .Field("setThisAsParent", &Self::setThisAsParent)
        .Field("destroyInstanceWhenThisIsDestroyed", &Self::destroyInstanceWhenThisIsDestroyed)
        .Field("fadeoutOnLoad", &Self::fadeoutOnLoad)
        .Action("Load", &Self::Load);
}

void InstantiateTemplateFromRemoteSettingsKey::OnStart() {
    if (loadAtStart) Load();
}

void InstantiateTemplateFromRemoteSettingsKey::Load() {
    // Stops a repeated call once an instance exists. Requests still under way are caught by the
    // same test in `OnDelivered`.
    if (m_instance) return;
    std::string address = RemoteSettings::String(RemoteStringKey, DefaultLocalValue);
    if (loadFrom == ContentSource::assetAddress) {
        // Only addresses for the asset manager get the extension; those for resources are passed
        // on as they are.
        address = PW::Functions::FileUtility::WithExtension(address, PW::Constants::AssetAddresses::kTemplateExtension);
    }
    FetchTemplate(loadFrom, address, {this, &InstantiateTemplateFromRemoteSettingsKey::OnDelivered});
}

void InstantiateTemplateFromRemoteSettingsKey::OnDelivered(SceneObject* original) {
    // Two calls of `Load` before the first delivery bring two deliveries; the second finds
    // `m_instance` set and makes no further copy.
    if (original && !m_instance) m_instance = ShowCopy(*original, setThisAsParent ? &GetTransform() : nullptr);
    if (PW::ScenesManager* scenes = PW::ScenesManager::Instance(); scenes && fadeoutOnLoad)
        scenes->StopLoadingAnimation();
}

void InstantiateTemplateFromRemoteSettingsKey::OnDestroy() {
    // An instance made as a child is destroyed whatever the destroy flag says. It is left alone
    // only when both flags are off.
    if (destroyInstanceWhenThisIsDestroyed || setThisAsParent) DestroyObject(m_instance);
}

void InstantiateTemplateFromStringParam::Describe(Schema<InstantiateTemplateFromStringParam>& schema) {
    schema.Field("path", &InstantiateTemplateFromStringParam::path)
        .Field("parent", &InstantiateTemplateFromStringParam::parent)
        .Field("resetLocalPosition", &InstantiateTemplateFromStringParam::resetLocalPosition);
}

Routine InstantiateTemplateFromStringParam::LoadCR() {
    // Waits without a time limit: as long as `path` is empty, nothing is requested and nothing is
    // logged.
    co_await Until([this] { return !path.Value().empty(); });
    PW::AssetAddressManager::LoadTemplateAsync(path.Value(), {this, &InstantiateTemplateFromStringParam::OnDelivered},
                                               {this, [](const std::string& address) { Log::Error("{}", address); }});
}

void InstantiateTemplateFromStringParam::OnDelivered(SceneObject& original) {
    Transform& instance = Instantiate(&original)->GetTransform();
    instance.SetParent(parent);
    // Comes after the parenting, because a local position is measured from the parent.
    if (resetLocalPosition) instance.SetLocalPosition(Vec3(0.0f));
    PW::AssetAddressManager::ReleaseAssetByName(instance.Name(), false);
}

void TopCanvasLoader::Describe(Schema<TopCanvasLoader>& schema) {
    schema.Field("defaultPath", &TopCanvasLoader::defaultPath, IsAddress).Field("loadFrom", &TopCanvasLoader::loadFrom);
}

void TopCanvasLoader::OnStart() {
    const std::string address = RemoteSettings::String(PW::GameManager::kTopMenuRemoteVariableName, defaultPath);
    FetchTemplate(loadFrom, address, {this, &TopCanvasLoader::OnDelivered});
}

void TopCanvasLoader::OnDelivered(SceneObject* original) {
    // Allows one fallback. If the first delivery fails, this is true and `defaultPath` is
    // requested; if that fails too, it is false and the loader stops. The flag must be cleared
    // before the second request, since with resources that request calls this method again before
    // it returns.
    const bool wasRemotePath = std::exchange(m_isRemotePath, false);
    // A template in which no `TopCanvasController` is found counts as a failure, just like null.
    if (original && original->Get<TopCanvasController>()) {
        m_topCanvasInstance = ShowCopy(*original, &GetTransform())->Get<TopCanvasController>();
    } else if (wasRemotePath) {
        FetchTemplate(loadFrom, defaultPath, {this, &TopCanvasLoader::OnDelivered});
    }
}
