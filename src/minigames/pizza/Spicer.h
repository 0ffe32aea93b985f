#pragma once

#include "effects/characters/Wigglers.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "sound/SoundString.h"
#include "truck/touch/IInteractable.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

class FollowBezierCurveBasic;

namespace engine {
class SpriteRenderer;
}

namespace SL {

class PizzaController;
class PizzaIngredientSpawned;

/// A spice shaker, which sprinkles while it is over the pizza. It trails a finger that drags it; tapped, it makes a
/// round along its curve by itself.
class Spicer : public engine::Component, public Interfaces::IInteractable, public IHandheld, public IScreenPlaced {
public:
    engine::Ref<PizzaController> pizza;
    engine::Ref<engine::SpriteRenderer> shadow;
    SoundString onClickedSound;

    float takenRotation = -35.0f;
    float takenRotationTime = 0.2f;
    float onPizzaLeftRotation = -165.0f;
    float onPizzaRightRotation = -195.0f;
    float onPizzaRotationTime = 0.5f;
    float returnToPositionTime = 1.0f;
    float shadowAlphaTime = 0.5f;
    float autoSpicingTime = 6.0f;

    engine::Ref<PizzaIngredientSpawned> spawnedIngredient;
    engine::Ref<engine::Transform> spawnPosition;  ///< The spout.
    engine::Ref<engine::Transform> spawnsParent;
    bool useRandomCircle = false;  ///< Scatters the pinches around the spout.
    float circleRadius = 1.0f;
    float timeToSpawn = 0.5f;  ///< Seconds between two pinches.
    bool randomRotationToSpawned = true;

    bool isBeignUsed = false;  ///< From the grab until it is home again.
    bool automaticLaunch = false;
    bool onPizza = false;
    float finalXPos = 0.0f;            ///< Percent of the view.
    engine::Vec3 startPosition{0.0f};  ///< Where it was grabbed.

    static void Describe(engine::Schema<Spicer>& schema);

    void OnTouchBegan() override;
    void OnTouchFixedUpdate() override;
    void OnTouchEnded() override;
    bool IsBeingUsed() const override { return isBeignUsed; }
    void OnPlacerEnabled(float xPercent) override { finalXPos = xPercent; }
    void OnFirstPlaced(engine::Vec3 worldPosition) override { startPosition = worldPosition; }

    void ResetSpicerState();
    bool IsInsidePizza(engine::Vec2 point) const { return glm::distance(point, m_pizzaCenter) < m_pizzaRadius; }
    /// Puts the curve's follower back to the start, and switches it on or off.
    void RewindCurve(bool isFollowing);
    engine::TweenHandle FadeShadow(float alpha) const;

private:
    enum class Tilt { Upright, Taken, OverLeft, OverRight };

    void OnWake() override;
    void OnUpdate() override;

    void MeasurePizza();
    void AnchorCurve();
    void FindNewHome();
    void LetGo();
    void StartRound();
    void Sprinkle();
    Tilt WantedTilt() const;
    void TurnTo(Tilt tilt);

    engine::Ref<FollowBezierCurveBasic> m_curveFollower;
    engine::Ref<PlaceObjectInScreenSpace> m_placer;
    engine::Ref<PingPongRotationInRandomTime> m_pingPongParent;
    engine::TweenHandle m_moveTween;
    engine::TweenHandle m_homeFlight;
    engine::TweenHandle m_turnTween;
    engine::Vec2 m_pizzaCenter{0.0f};
    float m_pizzaRadius = 0.0f;
    float m_timer = 0.0f;
    float m_touchTimer = 0.0f;
    Tilt m_tilt = Tilt::Upright;
    bool m_isUsingTouch = false;
};

}  // namespace SL
