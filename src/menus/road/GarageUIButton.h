#pragma once

#include "engine/core/Component.h"
#include "sound/SoundName.h"

namespace engine {
class Button;
}

namespace SL {

class EndGameAnimationController;

/// Takes the child from the road back to the second menu. There is one for trips and one for the city, and each shows
/// only on its kind of map.
class GarageUIButton : public engine::Component {
public:
    bool isCityButton = false;
    SoundName sound = "SFX/UI/UI_Return_02";
    engine::Ref<EndGameAnimationController> endingController;  ///< By default, the trip's.

    static void Describe(engine::Schema<GarageUIButton>& schema);

    /// Slides it out of the screen, as while a work site is done.
    void HideButton();
    void ShowButton();
    void ButtonClicked();

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Routine StartCR();
    void SlideTo(float anchoredX, bool isInteractable);

    engine::Ref<engine::Button> m_button;
    float m_startAnchoredXPos = -45.0f;
};

}  // namespace SL
