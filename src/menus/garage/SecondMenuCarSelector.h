#pragma once

#include "engine/core/Component.h"
#include "menus/garage/PanelSelector.h"
#include "menus/garage/TelevisionSelector.h"
#include "sound/ISoundLoader.h"
#include "sound/SoundName.h"
#include "truck/touch/IInteractable.h"

class FollowBezierCurveBasic;

namespace engine {
class Button;
class ParticleEmitter;
}  // namespace engine

namespace SL {

/// The second menu. The child taps a vehicle's sign and then a destination's television; the truck rises, turns into
/// that vehicle and rides its platform up to the road. All colliders of the menu lie below its object.
/// Touches are in SecondMenuCarSelector.cpp, the moves of signs, televisions and buttons in ...Choices.cpp, and the
/// transformation in ...Lift.cpp.
class SecondMenuCarSelector : public engine::Component, public Interfaces::IInteractable, public ISoundLoader {
public:
    SoundName onPanelTouchedSound = "Test";
    SoundNames onPanelsMovingSound;
    SoundName onGrumoLiftingSound = "Test";
    SoundName onGrumoTransformedSound = "Test";
    SoundName onGrumoTouchesGroundSound = "Test";
    SoundName onPlatformAscendsSound = "Test";

    // A positioning time is the seconds for one move, a waiting time those between two.
    PanelSelector p_foreuse, p_bulldozer, p_pelleteuse, p_grue;
    float panelsPositioningTime = 1.0f;
    float panelsWaitingTime = 0.25f;
    float panelsComebackPositioningTime = 1.0f;
    float panelsComebackWaitingTime = 0.25f;
    engine::Ref<engine::ParticleEmitter> particlesWhenPanelSelected;

    TelevisionSelector televisionLeft, televisionMiddle, televisionRight;
    float televisionsPositioningTime = 1.0f;
    float televisionsWaitingTime = 0.25f;
    float televisionsComebackPositioningTime = 0.5f;
    float televisionsComebackWaitingTime = 0.25f;

    engine::Ref<engine::SceneObject> grumo;
    engine::Ref<engine::SceneObject> defaultVehicle;  ///< His own look.
    engine::Ref<engine::SceneObject> platformParent;
    engine::Ref<engine::Transform> platformNotInteractable;  ///< Scenery that goes up with the platform.
    engine::Ref<engine::Transform> centerPosition;           ///< Where he hovers.
    engine::Ref<engine::Transform> grumoColorMasker;         ///< Grows until it hides the change.
    float colorMaskerTargetScale = 30.0f;
    float colorMaskerTime = 2.0f;
    engine::Ref<engine::ParticleEmitter> grumoTransformationParticles;
    engine::Ref<FollowBezierCurveBasic> lightningFollowCurve;  ///< Beside a trail renderer.
    float curveSpeed = 2.0f;                                   ///< Laps per second.

    engine::Ref<engine::Button> cityButton;
    /// The two take turns in one place, and hide at its mirrored x.
    engine::Ref<engine::Button> goBackButton, mainMenuButton;

    /// What analytics calls the chosen trip.
    std::string modeVehicleEventName;

    static void Describe(engine::Schema<SecondMenuCarSelector>& schema);

    // For the buttons.
    void GoBackToPanelChoice();
    void GoToMinigamesCity();
    void LoadDefaultGrumo(engine::Button* button);
    /// Starts the transformation, whatever has been chosen.
    void LiftGrumo();

    void OnTouchBegan() override;
    void OnTouchEnded() override;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::array<PanelSelector*, 4> Panels() { return {&p_foreuse, &p_bulldozer, &p_pelleteuse, &p_grue}; }
    /// In the order they come and go.
    std::array<TelevisionSelector*, 3> Televisions() { return {&televisionMiddle, &televisionRight, &televisionLeft}; }
    void SetTelevisionStart(TelevisionSelector& television);

    // Touches.
    void ChoosePanelAt(engine::Vec2 point);
    void ChooseTelevisionAt(engine::Vec2 point);
    void SettleOnCity();
    void WatchSkipTaps();
    void LoadRoad();

    // Signs, televisions and buttons.
    engine::Routine MovePanelsDown(PanelSelector* chosen, float waitSeconds);
    engine::Routine MovePanelsToStartPosition();
    engine::Routine ShowTelevisions();
    engine::Routine HideTelevisions(float positioningTime, float waitingTime);
    engine::Routine GoBackCR();
    void HideAll();
    void CelebrateChoice(PanelSelector& chosen);
    void PlayMovingSound() const;
    void SetTopButton(engine::Button* button, bool interactable, float tweenTime, float delay = 0.0f);
    void ShowCityButton();
    void HideCityButton();

    // The transformation.
    engine::Routine LeaveForTripCR();
    engine::Routine LiftCar();
    void GrumoOnAir();
    engine::Routine FillGrumoWithColor(float waitingTime);
    void ChangeGrumoOnAir();
    void ReturnGrumoToGround();
    void LiftPlatformUp();
    engine::Routine LiftPlatformAfterTimeAndLoadNewScene(float time);
    void RunLightning();

    /// Lists a tween among those that the next step may cancel.
    engine::TweenHandle Keep(engine::TweenHandle tween);
    void CancelTweens();

    PanelSelector* m_panelSelected = nullptr;
    TelevisionSelector* m_televisionSelected = nullptr;
    /// Where to go has been decided, and no further choice is taken.
    bool m_isSettled = false;
    bool m_isLoadingScene = false;
    std::vector<engine::TweenHandle> m_tweensToCancel;
    /// Whichever routine moves the signs and televisions now.
    engine::RoutineHandle m_choiceRoutine;

    float m_topButtonsXPosition = 0.0f;
    float m_startingXCityButton = 0.0f;
    engine::Vec3 m_grumoStartPosition{0.0f};
    bool m_renderTrail = false;
    float m_curvePos = 0.001f;
    int m_numUpdates = 0;

    int m_numberOfTouches = 0;
    float m_skipSceneTimer = 0.0f;
    engine::Vec2 m_lastTouchPos{0.0f};
};

}  // namespace SL
