#pragma once

#include "minigames/shared/WigglingButton.h"

namespace SL {

/// Opens the paint shop anew with Grumo's next shape. It shows only in the city.
class PaintshopChangeVehicleButton final : public WigglingButton {
public:
    engine::Ref<engine::SceneObject> particlesWhenClicked;  ///< A template.

    static void Describe(engine::Schema<PaintshopChangeVehicleButton>& schema);

    void EnableIsInteractable() { isInteractable = true; }
    void OnTouchBegan() override;
    void OnTouchEnded() override;

private:
    void OnStart() override;
    engine::Routine SetUpCR();
    void Press();
};

}  // namespace SL
