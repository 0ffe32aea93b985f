#pragma once

#include "effects/characters/RandomTimer.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "sound/SoundString.h"
#include "truck/touch/IInteractable.h"

namespace engine {
class Button;
class ParticleEmitter;
class UiRect;
}  // namespace engine

namespace SL {

class EndMinigameButton;
class TutorialPlaceSpawnedObject;

/// The controller of a minigame whose turns end with the finish button.
class FinishableMinigame : public engine::Component {
public:
    virtual void OnFinishPressed(EndMinigameButton& button) = 0;
    /// The back button is on its way in again.
    virtual void OnNextTurn() {}
};

/// The big button that ends a turn. It wiggles to be noticed, swells under the finger, and acts when it is let go.
/// After a press it takes no touch until the minigame makes it interactable again.
class EndMinigameButton : public engine::Component, public Interfaces::IInteractable {
public:
    // The scene's controller: the first of these that is set, else the one above the button, else any.
    engine::Ref<FinishableMinigame> pizza;
    engine::Ref<FinishableMinigame> destroyer;
    engine::Ref<FinishableMinigame> painter;

    engine::Ref<engine::SceneObject> additionalButton;            ///< Fades away with this one.
    engine::Ref<TutorialPlaceSpawnedObject> dragAndDropTutorial;  ///< By default, any in the scene.
    engine::Ref<engine::Button> goBackButton;                     ///< By default, the scene's.

    float scaleTime = 0.2f;
    float sumScale = 0.5f;  ///< Added to the scale while it is held.
    engine::Ref<engine::ParticleEmitter> particlesWhenClicked;
    bool endPingPongMovements = false;  ///< A press stops every wiggle in the scene.
    SoundString onClickedSound;
    bool playSoundAtTouchRelease = false;

    engine::Vec2 randomTimerMoveRange{2.0f, 5.0f};  ///< Seconds between wiggles.
    float rotationDestination = 15.0f;
    float rotationTime = 0.2f;  ///< Of one swing.
    int numOfRotations = 5;     ///< Round trips.

    static void Describe(engine::Schema<EndMinigameButton>& schema);

    void OnTouchBegan() override;
    void OnTouchEnded() override;

    /// Slides the back button out of the view, or in again for the next turn.
    void DisplayBackButton(bool display);
    void SetToOriginalScale();
    /// Fades this button and the additional one, for a press that ends the scene.
    void FadeAway(engine::Callback<> onFaded);

private:
    void OnStart() override;
    void OnUpdate() override;

    FinishableMinigame* FindMinigame() const;
    void FindBackButton();
    void Press(engine::Vec3 finger);
    void PlayReleaseSound() const;

    engine::Ref<FinishableMinigame> m_minigame;
    engine::Ref<engine::UiRect> m_goBackButtonRectTransform;
    engine::Vec2 m_goBackButtonInitialPos{1.0f};
    engine::Vec3 m_originalScale{1.0f};
    RandomTimer m_timer;
    bool m_isSelected = false;
};

}  // namespace SL
