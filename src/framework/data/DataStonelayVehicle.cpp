/*
 * Turns the chosen vehicle number into a template path, loads it, creates the vehicle and makes it
 * known as the player's. The waiting listener is added first, then the load is started; when the
 * template arrives, its instance passes through Register to SetPlayerCar, which raises the signal.
 */
#include "assets/AssetAddressManager.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "framework/constants/Apps.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;

namespace SL::Managers {
namespace {

constexpr char kTruckWithoutTool[] = "Grumo_Minigames";

void Register(Ref<WheelJointCarMovement> car) {
    if (!car) return;
    if (DataStonelay* data = DataStonelay::Instance()) return data->SetPlayerCar(car);
    // The vehicle may be ready before the manager. Registration is then repeated once the manager
    // exists, and the null check above ends it if the vehicle has gone by then.
    DataStonelay::OnInitializedSingleton().Add(kNoOwner, [car] { Register(car); });
}

void OnVehicleLoaded(SceneObject& vehicle) {
    const auto* car = vehicle.Get<WheelJointCarMovement>();
    if (!car) return Log::Error("The template {} is not a vehicle", vehicle.Name());
    Register(Instantiate(car));
}

void LoadVehicle(const std::string& path, DataStonelay::CarCallback onCarSet) {
    // Added before the load starts, so that the listener is in place however soon the vehicle
    // arrives.
    DataStonelay::OnCarSet().Add(std::move(onCarSet));
    // Owned by the scene that asks, so that the vehicle cannot turn up in the next one.
    PW::AssetAddressManager::LoadTemplateAsync(path + PW::Constants::AssetAddresses::kTemplateExtension,
                                               {&Scenes::Active(), OnVehicleLoaded});
}

}  // namespace

bool DataStonelay::PlayerIsCollider(const Collider& collider) {
    constexpr LayerMask kBodies = Constants::Layers::CarBodyMask | Constants::Layers::PNJMask;
    const WheelJointCarMovement* car = GetCar();
    // The vehicle must be the root of its own hierarchy, because the collider's root is compared
    // with the vehicle's transform itself.
    return car && kBodies.Contains(collider.GetObject().Layer()) &&
           &collider.GetTransform().Root() == &car->GetTransform();
}

void DataStonelay::SetPlayerCar(WheelJointCarMovement* playerCar) {
    selectedCar = playerCar;
    // selectedCar is already set, so listeners can use GetCar(). A null vehicle clears the
    // selection and leaves the listeners waiting.
    if (playerCar) OnCarSet().InvokeAndClear(playerCar);
}

void DataStonelay::InstantiateCar(CarCallback onCarSet) {
    const DataStonelay* data = Instance();
    if (!data) return Log::Error("No vehicle has been chosen");
    if (data->carID == kNone) return LoadVehicle(std::string(kVehicleFolder) + kTruckWithoutTool, std::move(onCarSet));
    // With carID 2 this asks for "Stonelay/Vehicles/Pelleteuse", to which LoadVehicle adds the
    // extension.
    InstantiateCar(data->carID, data->carNames, kVehicleFolder, std::move(onCarSet));
}

void DataStonelay::InstantiateCar(int index, std::span<const std::string> carsList, const std::string& path,
                                  CarCallback onCarSet) {
    // A bad index is refused before the listener is added, so onCarSet is dropped and does not
    // wait for some later vehicle.
    if (index < 0 || index >= std::ssize(carsList)) return Log::Error("There is no vehicle {} in {}", index, path);
    LoadVehicle(path + carsList[index], std::move(onCarSet));
}

}  // namespace SL::Managers
