/*
 * Loads the shared settings when the manager wakes and keeps the listeners that wait for a
 * vehicle. The signal is a service, so listeners can register before the manager exists.
 */
#include "framework/data/DataStonelay.h"

#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "sound/SoundManager.h"

using namespace engine;

namespace SL::Managers {
namespace {

constexpr char kSettingsAddress[] = "StonelaySettings";

struct Events {
    Signal<WheelJointCarMovement*> onCarSet;
};

}  // namespace

void DataStonelay::OnAwake() {
    // The load is asynchronous, so gameData must be checked for null until the callback has run.
    PW::AssetAddressManager::LoadAssetAsync<StonelaySettingsDataAsset>(
        kSettingsAddress, {this, [this](AssetRef<StonelaySettingsDataAsset> settings) { gameData = settings; }});
}

Signal<WheelJointCarMovement*>& DataStonelay::OnCarSet() {
    return Service<Events>().onCarSet;
}

void DataStonelay::AddOnCarSetListener(CarCallback listener) {
    GetCar() ? listener(GetCar()) : OnCarSet().Add(std::move(listener));
}

void DataStonelay::RestartSaveParams() {
    if (auto* sounds = PW::SoundManager::Instance()) sounds->UnloadSoundsAndLoopSounds();
    DataStonelay* data = Instance();
    if (!data) return;
    // The vehicle becomes kNone here, not the kDrill a new manager starts with. lastCarID,
    // lastMapID and disguiseIDtmp keep their values.
    data->carID = data->mapID = data->pnjIndex = kNone;
    data->disguiseID = 0;
    data->firstEnteredMinigame = false;
    data->ResetCamAndPlayerPos();
}

}  // namespace SL::Managers

ENGINE_TYPE(SL::Managers::DataStonelay);
