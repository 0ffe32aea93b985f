#pragma once

#include "play/Player.h"

namespace play {

/// A toddler with the tablet: up to five fingers that tap, hold, drag and scrub, the back key, the home button, and a
/// window of any shape. The one thing it never does is to answer "quit".
class Masher {
public:
    /// Each has a temper of its own.
    explicit Masher(Player& player);

    /// Leaves no finger down, and the screen in a shape that tablets have.
    void Mash(float seconds);

private:
    enum class Gesture { Hold, Drag, Scrub };

    struct Finger {
        bool isDown = false;
        Gesture gesture = Gesture::Hold;
        Vec2 position{0.0f};
        Vec2 goal{0.0f};
        float speed = 0.0f;  ///< Pixels a second.
        float liftTime = 0.0f;
    };

    /// True that often a second, on average.
    bool Happens(float perSecond);
    Vec2 PickPoint();
    Vec2 PickAnyPoint();
    void Land(int id, Vec2 point, float seconds);
    void Move(int id);
    void Lift(int id);
    void UseFingers();
    void Slap();
    void UseDevice();

    Player& m_player;
    engine::RandomStream& m_hand;
    std::array<Finger, 5> m_fingers;
    int m_fingersInUse;
    float m_landingsPerSecond;
    float m_buttonShare;  ///< Of the touches. Buttons lead away, so most bouts leave them alone.
    float m_deviceUse;    ///< Scales how often the back key, the home button and the window are used.
    Vec2 m_lastLanding{0.0f};
};

}  // namespace play
