#pragma once

#include <span>

#include "framework/Singleton.h"
#include "framework/data/StonelaySettingsDataAsset.h"

namespace engine {
class Collider;
}

namespace SL {
class WheelJointCarMovement;
}

namespace SL::Managers {

/// Carries the child's choices from scene to scene, and knows the player's vehicle. Nothing of it is saved.
class DataStonelay : public Singleton<DataStonelay> {
public:
    using CarCallback = engine::Callback<WheelJointCarMovement*>;

    /// For a vehicle, destination or companion.
    static constexpr int kNone = -1;
    /// The vehicles, as carID names them.
    static constexpr int kDrill = 0;
    static constexpr int kBulldozer = 1;
    static constexpr int kExcavator = 2;
    static constexpr int kCrane = 3;
    static constexpr char kVehicleFolder[] = "Stonelay/Vehicles/";

    /// One of the vehicles above; kNone is Grumo without a tool.
    int carID = kDrill;
    /// The destination; kNone is the minigame city.
    int mapID = kNone;
    /// The companion.
    int pnjIndex = kNone;
    int lastCarID = kNone;
    int lastMapID = kNone;
    /// The costume, and the one tried on in the paint shop.
    int disguiseID = 0;
    int disguiseIDtmp = 0;

    bool isMinigameMap = false;
    bool firstEnteredMinigame = false;
    std::string currentMinigamePath;
    /// Where truck and camera come back to after a minigame; zero is the start of the level.
    engine::Vec3 carPos{0.0f};
    engine::Vec3 cameraPos{0.0f};

    std::vector<std::string> carNames{"Forreuse", "Bulldozer", "Pelleteuse", "Grue"};
    std::vector<std::string> pnjNames{"Trondo", "Valmir", "Ossip", "Kurlo", "Pruna", "Hobbin", "Pibbo", "Wendel"};
    engine::Ref<WheelJointCarMovement> selectedCar;
    /// Null for the first frames of a run.
    engine::AssetRef<StonelaySettingsDataAsset> gameData;

    /// Null until a vehicle is registered, and again when its scene has gone.
    static WheelJointCarMovement* GetCar() { return Instance() ? Instance()->selectedCar.Get() : nullptr; }
    /// Whether it is a body collider of the player's vehicle.
    static bool PlayerIsCollider(const engine::Collider& collider);

    /// Raised once, for the next vehicle that is registered.
    static engine::Signal<WheelJointCarMovement*>& OnCarSet();
    /// Calls the listener at once if there is a vehicle, and else with the next one.
    static void AddOnCarSetListener(CarCallback listener);
    void SetPlayerCar(WheelJointCarMovement* playerCar);

    /// Loads the chosen vehicle and registers it.
    static void InstantiateCar(CarCallback onCarSet = {});
    static void InstantiateCar(int index, std::span<const std::string> carsList, const std::string& path,
                               CarCallback onCarSet = {});

    /// Forgets the trip.
    static void RestartSaveParams();
    void ResetCamAndPlayerPos() { carPos = cameraPos = engine::Vec3(0.0f); }

private:
    void OnAwake() override;
};

}  // namespace SL::Managers
