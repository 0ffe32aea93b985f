#pragma once

#include "truck/touch/TouchInfoSL.h"

namespace engine {
struct Touch;
}

namespace SL {

class WheelJointCarMovement;

/// Turns free touches near the left and right edges of the screen into the truck's drive.
class MoveCarInput final : public engine::Component {
public:
    bool allowCarMovement = true;
    // Fractions of the screen.
    float maxPosToMove = 0.7f;    ///< The right band starts here.
    float minPosToMove = 0.3f;    ///< The left band ends here.
    float maxYPosToMove = 0.75f;  ///< Above it, the top left corner is left to the button there.
    float minMovedir = 0.5f;
    engine::Ref<WheelJointCarMovement> carScript;

    TouchInfoPtr movingCarTouch = std::make_shared<TouchInfoSL>();  ///< Never null.
    bool touchFound = false;
    bool isInEnding = false;
    bool carBrake = false;  ///< It drove fast enough for the brakes to squeal when the finger lifts.

    static void Describe(engine::Schema<MoveCarInput>& schema);

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void ReadTouches(const std::vector<engine::Touch>& fingers, const std::vector<TouchInfoPtr>& records);
    bool IsCandidate(const engine::Touch& finger, const TouchInfoSL& record) const;
    float DriveAt(engine::Vec2 screenFraction) const;
    void LetGo();

    int m_lastNumberOfTouches = 0;
};

}  // namespace SL
