#pragma once

#include "minigames/shared/WigglingButton.h"
#include "sound/SoundString.h"

namespace engine {
class ParticleEmitter;
class UiRect;
}  // namespace engine

namespace SL {

class EndMinigameButton;

/// The controller of a minigame whose turns end with the finish button.
class FinishableMinigame : public engine::Component {
public:
    virtual void OnFinishPressed(EndMinigameButton& button) = 0;
    /// The back button is on its way in again.
    virtual void OnNextTurn() {}
};

/// The big button that ends a turn. It acts when it is let go.
/// After a press it takes no touch until the minigame makes it interactable again.
class EndMinigameButton : public WigglingButton {
public:
    // The scene's controller: the first of these that is set, else the one above the button, else any.
    engine::Ref<FinishableMinigame> pizza;
    engine::Ref<FinishableMinigame> destroyer;
    engine::Ref<FinishableMinigame> painter;

    engine::Ref<engine::SceneObject> additionalButton;  ///< Fades away with this one.
    engine::Ref<engine::ParticleEmitter> particlesWhenClicked;
    SoundString onClickedSound;
    bool playSoundAtTouchRelease = false;

    static void Describe(engine::Schema<EndMinigameButton>& schema);

    void OnTouchBegan() override;
    void OnTouchEnded() override;

    /// Slides the back button out of the view, or in again for the next turn.
    void DisplayBackButton(bool display);
    /// Fades this button and the additional one, for a press that ends the scene.
    void FadeAway(engine::Callback<> onFaded);

private:
    void OnStart() override;

    FinishableMinigame* FindMinigame() const;
    void Press(engine::Vec3 finger);
    void PlayReleaseSound() const;

    engine::Ref<FinishableMinigame> m_minigame;
    engine::Ref<engine::UiRect> m_goBackButtonRectTransform;
    engine::Vec2 m_goBackButtonInitialPos{1.0f};
};

}  // namespace SL
