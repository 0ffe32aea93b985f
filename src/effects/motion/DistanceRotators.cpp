/*
 * Two behaviours hang on the range callbacks of UpdaterOnDistanceBehaviour. One spins children
 * with an endless tween sequence that is paused and resumed; the other rewrites its rotation on
 * every update in range.
 */
#include "effects/motion/DistanceRotators.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(ChildrenRotator);
ENGINE_TYPE(FreezeRotationOnDistanceUpdater);

void ChildrenRotator::Describe(Schema<ChildrenRotator>& schema) {
    schema.Inherit<UpdaterOnDistanceBehaviour>()
        .Field("rotationTime", &ChildrenRotator::rotationTime)
        .Field("setRandomRotationAtStart", &ChildrenRotator::setRandomRotationAtStart);
}

void ChildrenRotator::OnStartUpdating() {
    // The sequence is built once. Later starts resume it where it was paused, so no new random
    // angles are drawn and no child jumps.
    if (m_sequence) {
        m_sequence.Play();
        return;
    }
    m_sequence = Tweens::Sequence(this).SetLoops(kForever);
    for (Transform* child : GetTransform().Children()) {
        if (setRandomRotationAtStart) child->SetLocalAngle(Random::Range(0.0f, 360.0f));
        const TweenHandle turn = Tweens::LocalRotateZ(child, 360.0f, rotationTime, Turn::Literal);
        // Joined turns run side by side. Being relative, a turn from 90 degrees ends at 450, the
        // same attitude, so the loop has no visible seam; linear easing keeps the speed even
        // across it.
        m_sequence.Join(turn.SetRelative().SetEase(Ease::Linear));
    }
}

void FreezeRotationOnDistanceUpdater::Describe(Schema<FreezeRotationOnDistanceUpdater>& schema) {
    schema.Inherit<UpdaterOnDistanceBehaviour>().Field("setToZero", &FreezeRotationOnDistanceUpdater::setToZero);
}

void FreezeRotationOnDistanceUpdater::OnStartBehaviour() {
    m_startRotation = setToZero ? AboutZ(0.0f) : GetTransform().Rotation();
}

void FreezeRotationOnDistanceUpdater::OnUpdateInRange() {
    GetTransform().SetRotation(m_startRotation);
}
