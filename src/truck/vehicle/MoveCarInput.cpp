/*
 * Each physics step turns the fingers on the screen into the vehicle's `moveDir`, from -1 side to
 * 1 side. It reads two parallel lists of the touch manager, the raw fingers and their records, and
 * acts only when both agree and the count has held since the last step. Otherwise it lets go of
 * the drive.
 */
#include "truck/vehicle/MoveCarInput.h"

#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "sound/SoundManager.h"
#include "truck/touch/TouchManagerSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"

using namespace engine;
using SL::Managers::TouchManagerSL;

ENGINE_TYPE(SL::MoveCarInput);

namespace SL {
namespace {

// The fractions of the screen's width at which the drive is full.
constexpr float kFullForward = 0.85f;
constexpr float kFullBackward = 0.15f;
constexpr float kSquealingDrive = 0.8f;

}  // namespace

void MoveCarInput::Describe(Schema<MoveCarInput>& schema) {
    schema.Field("allowCarMovement", &MoveCarInput::allowCarMovement)
        .Field("maxPosToMove", &MoveCarInput::maxPosToMove)
        .Field("minPosToMove", &MoveCarInput::minPosToMove)
        .Field("maxYPosToMove", &MoveCarInput::maxYPosToMove)
        .Field("minMovedir", &MoveCarInput::minMovedir)
        .Field("carScript", &MoveCarInput::carScript);
}

void MoveCarInput::OnStart() {
    if (!carScript) carScript = GetInParents<WheelJointCarMovement>();
    if (const auto* touches = TouchManagerSL::Instance()) m_lastNumberOfTouches = touches->NumberOfTouches();
}

void MoveCarInput::OnPhysicsStep() {
    const auto* touches = TouchManagerSL::Instance();
    if (!carScript || !touches) return;
    if (carScript->isLifted) return carScript->SetAutomaticDrive(false, 0.0f);
    if (carScript->autoMove || !allowCarMovement || carScript->isUsingTool) return;

    const int count = touches->NumberOfTouches();
    const bool isSettled = std::exchange(m_lastNumberOfTouches, count) == count;
    touchFound = false;
    // `ReadTouches` pairs the lists by index, so unequal sizes would match a finger with the wrong
    // record or run past the end. A second finger that lands also stops the drive for one step.
    if (count > 0 && isSettled && count == std::ssize(touches->touchStates)) {
        ReadTouches(touches->touchStates, touches->currentTouches);
    } else {
        LetGo();
    }
}

void MoveCarInput::ReadTouches(const std::vector<Touch>& fingers, const std::vector<TouchInfoPtr>& records) {
    // There is no early end once a finger drives: with several, the last one sets the drive.
    for (std::size_t i = 0; i < records.size(); ++i) {
        TouchInfoSL& record = *records[i];
        if (!IsCandidate(fingers[i], record)) continue;
        movingCarTouch = records[i];
        if (carScript->isDigging) return;
        if (!record.HasPosition() || record.isUsingTouch) continue;

        record.isMovingCar = true;
        touchFound = true;
        // Judged on the drive of the step before, so it must come ahead of the new value.
        carBrake = std::abs(carScript->moveDir) > kSquealingDrive;
        carScript->moveDir = DriveAt(fingers[i].position / Screen::Size());
    }
}

bool MoveCarInput::IsCandidate(const Touch& finger, const TouchInfoSL& record) const {
    const float x = finger.position.x / Screen::Size().x;
    // A resting finger counts in the side bands but not in the middle. The left band accepts every
    // phase.
    return (finger.phase == TouchPhase::Began && !record.isUsingTouch) || finger.phase == TouchPhase::Moved ||
           (finger.phase == TouchPhase::Stationary && x > maxPosToMove) || x < minPosToMove;
}

float MoveCarInput::DriveAt(Vec2 screenFraction) const {
    const float x = screenFraction.x;
    // Must precede the left band's test, which would otherwise drive backwards from this corner.
    if (x < kFullBackward && screenFraction.y > maxYPosToMove) return 0.0f;
    // With the default bands, x = 0.775 is halfway and gives 0.5. At 0.73 the raw value is 0.2,
    // which `minMovedir` raises to 0.5 so that a light touch still moves the truck.
    if (x > maxPosToMove) return std::max(InverseLerp(maxPosToMove, kFullForward, x), minMovedir);
    if (x < minPosToMove) return -std::max(InverseLerp(minPosToMove, kFullBackward, x), minMovedir);
    return 0.0f;
}

void MoveCarInput::LetGo() {
    carScript->moveDir = 0.0f;
    movingCarTouch->touchPos = Vec3(0.0f);
    movingCarTouch->isMovingCar = false;
    // The exchange clears the flag, so the squeal plays once although this runs on every step
    // without a touch.
    if (carScript->playBrakeSounds && std::exchange(carBrake, false)) {
        PW::SoundManager::PlayRandomSound(carScript->brakeSounds);
    }
}

}  // namespace SL
