#pragma once

#include "minigames/shared/EndMinigameButton.h"
#include "sound/ISoundLoader.h"
#include "sound/SMSound.h"
#include "sound/SoundName.h"

namespace SL {

class CarPainter;
class WheelJointCarMovement;

/// Runs the paint shop: the truck tries on costumes, and keeps the last one if the child finishes.
class PaintshopControllerSL final : public FinishableMinigame, public ISoundLoader {
public:
    engine::Ref<engine::Transform> brush;
    engine::Ref<engine::Transform> carPosition;
    engine::Ref<engine::Transform> specialToolPos;  ///< Where the excavator rests its shovel.
    float carSpeed = 0.75f;                         ///< The drive with which it leaves.
    SoundNames bucketSounds;

    int disguiseID = 0;  ///< The costume chosen in this visit.
    engine::Ref<CarPainter> selectedPainter;
    engine::Ref<WheelJointCarMovement> carScript;  ///< Null until it has loaded.

    static void Describe(engine::Schema<PaintshopControllerSL>& schema);

    void OnCarInstantiated(WheelJointCarMovement* car);
    void Choose(CarPainter& painter);
    void PlaceBrush(const CarPainter& painter);
    /// The bucket's own sound is left out while an earlier one is heard.
    void PlayBucketSounds(const std::string& ownSound);
    /// Once the visit has ended, the buckets stay shut.
    void AllowPainters(bool allow);
    void OnFinishPressed(EndMinigameButton& button) override;
    /// Keeps the costume and drives off to the road.
    void EndScene(bool isFinished);

private:
    void OnWake() override;
    void OnStart() override { Start(SetUpCR()); }
    void OnUpdate() override;

    engine::Routine SetUpCR();
    void PlaceCar(int carID);
    void StowTool(int carID);
    bool HasCarLeft() const;

    engine::Vec3 m_brushStartScale{1.0f};
    SMSoundPtr m_selectedSound;
    bool m_endScene = false;
    bool m_endSceneWait = false;
};

}  // namespace SL
