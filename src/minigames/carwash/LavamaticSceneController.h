#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/RandomStream.h"
#include "sound/SoundName.h"
#include "sound/SoundString.h"

namespace SL {

class Rollcleaner;
class ShowerController;
class WheelJointCarMovement;

/// Runs the car wash, from the root of its scene: one vehicle after another drives in, is soaped and rinsed, and
/// drives off. Vehicles are numbered in slots, first the player's four and then the companions.
class LavamaticSceneController final : public engine::Component {
public:
    enum class LavomaticState { dirtyCar, replacingTools, placingShower, showering, cleaned, endScene, waitEnd };

    /// The scale of the companions whose name contains `name`.
    struct CustomPnjScaleInfo {
        std::string name;
        engine::Vec3 scale{1.0f};

        static void Describe(engine::Schema<CustomPnjScaleInfo>& schema);
    };

    /// The slot that comes first when Grumo has no tool.
    static constexpr int defaultIndex = 4;
    /// The tool in use takes a free touch from this far away.
    static constexpr float kTouchReach = 100.0f;

    LavomaticState lavomatic = LavomaticState::dirtyCar;

    engine::Ref<engine::Transform> carPosition;         ///< The bay; by default the child "CarPosition".
    engine::Ref<engine::Transform> outsideCarPosition;  ///< Without it, vehicles appear in the bay.
    /// For each slot, the outline to be washed, with the children "Dirt", "Stars" and "End".
    std::vector<engine::Ref<engine::Collider>> carColliders;
    std::vector<CustomPnjScaleInfo> pnjScaleInfo;
    engine::Ref<engine::Transform> specialToolPos;  ///< Its local position is where the excavator puts its shovel.
    engine::Ref<engine::Transform> carToWash;

    engine::Ref<Rollcleaner> rollCleaner;
    engine::Ref<engine::Transform> rollCleanerStart;
    engine::Ref<engine::Transform> rollCleanerLimit;  ///< Becomes each vehicle's "End".
    float checkRollerDistanceFromLimit = 0.4f;
    bool rollerOutsideScreen = true;

    engine::Ref<ShowerController> shower;
    std::optional<engine::Vec2> showerStartPosition;     ///< By default, where it stands in the scene.
    std::optional<engine::Vec2> showerOutsideScreenPos;  ///< By default, just out of view above that.
    bool showerOutsideScreen = false;

    // Units per second.
    float rollCleanerTakeinSpeed = 3.0f;
    float rollCleanerTakeoutSpeed = 5.0f;
    float showerStartPlacingSpeed = 3.0f;
    float showerLeavingPlacingSpeed = 4.0f;

    SoundName rollerActiveSound, rollerOnCarSound, bubblesOnScreenSound, showerSound;
    SoundString onFinishedSound;

    static void Describe(engine::Schema<LavamaticSceneController>& schema);

    bool AllowInteraction(engine::Vec3 touchPos) const;
    void AssignComponents();
    /// Chooses the next vehicle, and loads it unless it has been here before.
    void PlaceProperCarAsync();
    void OnCarInstantiated(WheelJointCarMovement* carScript);

    /// -1 before the first vehicle.
    int CurrentCarIndex() const { return m_currentCarIndex; }
    /// The slots that the next vehicle is drawn from.
    std::vector<int> NextSlots() const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void Open();
    void Refit();

    // A vehicle's arrival.
    bool IsPlayerVehicle() const;
    void KeepShowerOff(engine::Collider* collider) const;
    void SendToBay();
    void FitOutline(engine::Transform& outline);
    void StowShower();
    float ShowerAwayY() const;
    void KeepShowerAway();
    void StowTool();

    // The states.
    void Soap();
    void BringRollerIn();
    bool IsRollerComingIn() const;
    void SendRollerToExit();
    float RollerExitX() const;
    void SwapTools();
    void Rinse();
    void DriveOff();
    void RaiseShower();
    void FinishWash();
    void CallNextVehicle();

    engine::Transform* OutlineChild(std::string_view name) const;

    engine::Ref<WheelJointCarMovement> m_carToWashScript;
    engine::Ref<engine::Collider> m_carToWashCollider;  ///< Tells when the vehicle is out of view.
    engine::Ref<engine::Collider> m_outline;
    /// By slot; they wait inactive for their next turn.
    std::vector<engine::Ref<WheelJointCarMovement>> m_loadedCars;
    engine::RandomStream m_randomizer;
    std::optional<engine::Vec2> m_showerHeadStart;
    int m_currentCarIndex = -1;
    bool m_isVehicleLoaded = false;
    /// The shower's place out of view was not given by the scene, and so follows the view.
    bool m_isShowerAwayOfView = false;
};

}  // namespace SL
