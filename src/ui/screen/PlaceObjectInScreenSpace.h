#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/// Keeps its object at a percentage of the view, with another pair of percentages for small-ratio screens.
class ScreenPlacer : public engine::Component {
public:
    float xPosition = 50.0f;
    float yPosition = 50.0f;
    float xPositionSmallRatio = 50.0f;
    float yPositionSmallRatio = 50.0f;
    /// Makes the small-ratio pair the same as the other when the component wakes.
    bool setSmallRatioEqualToDefaultRatio = false;
    /// Without it z is 0.
    bool useCustomZ = false;
    float zPos = 5.0f;
    /// Places in every frame, and not only when the percentages change.
    bool updateValuesInGame = false;
    bool disableAfterFirstUpdate = false;
    bool firstUpdateDone = false;
    /// Lays its object out for a new shape of the screen while it is off as well: for an object that rests where it
    /// was put once nothing moves it any more, as it would rest in a scene opened at that shape.
    bool refitWhileOff = false;

    static void Describe(engine::Schema<ScreenPlacer>& schema);

    /// For every screen. The object follows on the next frame.
    void SetXPosition(float value) { xPosition = xPositionSmallRatio = value; }
    void SetYPosition(float value) { yPosition = yPositionSmallRatio = value; }
    /// For this screen.
    float GetXPosition() const { return Percentages().x; }
    float GetYPosition() const { return Percentages().y; }
    void UpdatePosition();
    /// Where it lays its object out for the present shape of the screen; none without a main camera.
    std::optional<engine::Vec2> PlacedPoint() const;

protected:
    void OnEnable() override;
    virtual void OnFirstPlaced() {}
    engine::Vec2 Percentages() const;

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnScreenRefit();

    engine::Vec2 m_lastPosition{0.0f};
};

class PlaceObjectInScreenSpace : public ScreenPlacer {
public:
    /// Only decides whether the start position may be the small-ratio pair.
    bool useCustomSmallRatio = false;

    static void Describe(engine::Schema<PlaceObjectInScreenSpace>& schema);

    /// The percentages it started with.
    engine::Vec3 GetStartPosition() const { return {m_startPosition, 0.0f}; }

private:
    void OnStart() override;

    engine::Vec2 m_startPosition{0.0f};
};

namespace SL {

/// For a component that must know where the `PlaceObjectInScreenSpaceSL` of its object puts it.
class IScreenPlaced {
public:
    virtual void OnPlacerEnabled(float xPercent) = 0;
    virtual void OnFirstPlaced(engine::Vec3 worldPosition) = 0;

protected:
    virtual ~IScreenPlaced() = default;
};

class PlaceObjectInScreenSpaceSL : public ScreenPlacer {
public:
    /// The percentages it had when it was last enabled.
    engine::Vec2 startingPosition{0.0f};

private:
    void OnEnable() override;
    void OnFirstPlaced() override;
};

}  // namespace SL
