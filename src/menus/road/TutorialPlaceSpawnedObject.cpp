/*
 * Repeats a drag demonstration: OnUpdate starts a cycle whenever none is running, and CycleCR
 * plays its steps one after another, waiting for each tween. With the default times a round takes
 * 0.25 + 0.2 + 1.0 + 0.2 = 1.65 seconds.
 */
#include "menus/road/TutorialPlaceSpawnedObject.h"

#include "engine/core/Core.h"
#include "framework/tween/Tween.h"

using namespace engine;

ENGINE_TYPE(SL::TutorialPlaceSpawnedObject);

namespace SL {

void TutorialPlaceSpawnedObject::Describe(Schema<TutorialPlaceSpawnedObject>& schema) {
    schema.Field("animate", &TutorialPlaceSpawnedObject::animate)
        .Field("animationTime", &TutorialPlaceSpawnedObject::animationTime)
        .Field("delay", &TutorialPlaceSpawnedObject::delay)
        .Field("alphaTime", &TutorialPlaceSpawnedObject::alphaTime)
        .Field("objectToMove", &TutorialPlaceSpawnedObject::objectToMove)
        .Field("endPos", &TutorialPlaceSpawnedObject::endPos);
}

void TutorialPlaceSpawnedObject::OnStart() {
    if (objectToMove) startPos = objectToMove->GetTransform().Position();
}

void TutorialPlaceSpawnedObject::OnUpdate() {
    if (animate && objectToMove && endPos && !m_cycle.IsRunning()) m_cycle = StartTask(CycleCR());
}

Routine TutorialPlaceSpawnedObject::CycleCR() {
    co_await PW::Tween::LaunchAlpha(objectToMove, 1.0f, alphaTime).SetDelay(delay).SetEase(Ease::InSine);
    // The target may have gone during the fade, so it is looked at again before its position is
    // read.
    if (endPos)
        co_await PW::Tween::LaunchMove(objectToMove, endPos->Position(), animationTime).SetEase(Ease::InOutSine);
    co_await PW::Tween::LaunchAlpha(objectToMove, 0.0f, alphaTime).SetEase(Ease::InSine);
    // The jump back comes after the fade-out, so that it isn't seen.
    if (objectToMove) objectToMove->GetTransform().SetPosition(startPos);
}

}  // namespace SL
