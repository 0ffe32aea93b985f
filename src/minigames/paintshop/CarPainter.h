#pragma once

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "sound/SoundName.h"
#include "truck/touch/IInteractable.h"

namespace SL {

class CarDisguise;
class PaintshopControllerSL;
class WheelJointCarMovement;

/// A paint bucket, below the paint shop's controller. A touch dresses the truck in its costume.
class CarPainter final : public engine::Component, public Interfaces::IInteractable {
public:
    int disguiseID = 1;
    engine::Ref<engine::Transform> brushPosition;
    std::string analyticsName;
    SoundName selectedSound;
    /// The parts it dresses; by default all of the vehicle's.
    std::vector<engine::Ref<CarDisguise>> disguises;
    engine::ActionList<> onChosen;  ///< By a touch.

    static void Describe(engine::Schema<CarPainter>& schema);

    /// Makes it the chosen bucket, quietly.
    void SetDefaultDisgise();
    void OnCarAssigned(WheelJointCarMovement* car);

    void OnTouchBegan() override;

private:
    void OnWake() override;
    void OnStart() override { Start(SetUpCR()); }

    engine::Routine SetUpCR();
    void Bounce();

    engine::Ref<PaintshopControllerSL> m_paintshop;
};

}  // namespace SL
