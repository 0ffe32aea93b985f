/*
 * Watches the demolition each frame and moves the pointing hand from the charges to the detonator.
 * It waits for the placingDynamite state, stops the drag hint, lets that hand vanish and then
 * starts its own hint. The first press or blast ends it for good, as m_isPressed is never cleared.
 */
#include "minigames/demolition/DetonatorHint.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "menus/road/TutorialPlaceSpawnedObject.h"
#include "minigames/demolition/DestroyerSceneController.h"
#include "ui/hints/TutorialControllerBase.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;
using State = SL::DestroyerSceneController::DestroyerState;

ENGINE_TYPE(SL::DetonatorHint);

namespace SL {
namespace {

/// A detonator that has moved further than this gets the hand again.
constexpr float kFollowDistance = 1.0f;

}  // namespace

void DetonatorHint::Describe(Schema<DetonatorHint>& schema) {
    schema.Field("hint", &DetonatorHint::hint)
        .Field("dragHint", &DetonatorHint::dragHint)
        .Field("yard", &DetonatorHint::yard);
}

void DetonatorHint::OnStart() {
    if (!dragHint) dragHint = FindFirst<TutorialPlaceSpawnedObject>();
    if (!yard) yard = FindFirst<DestroyerSceneController>();
    // The drag hint may be missing; then the tap hint has no other hand to wait for.
    if (!hint || !yard || !yard->explosionButtonPlacer) {
        Log::Error("{} needs a hint and a demolition with a detonator", Name());
        SetEnabled(false);
    }
}

void DetonatorHint::OnUpdate() {
    if (m_isPressed || !hint || !yard || !yard->explosionButtonPlacer) return;
    // The state also catches a blast that was set off through ExploteEverything without a press.
    if (yard->IsDetonatorOff() || yard->destroyerState == State::exploding) {
        m_isPressed = true;
        return hint->StopTutorial();
    }
    if (yard->destroyerState != State::placingDynamite) return;
    if (dragHint) dragHint->animate = false;
    if (!IsDragHandShown()) PointAtDetonator();
}

// The drag hint ends the glide it has begun: one hand at a time.
bool DetonatorHint::IsDragHandShown() const {
    const SceneObject* hand = dragHint ? dragHint->objectToMove.Get() : nullptr;
    const Renderer* picture = hand && hand->IsActive() ? hand->Get<Renderer>() : nullptr;
    return picture && picture->GetAlpha() > 0.0f;
}

void DetonatorHint::PointAtDetonator() {
    const Vec3 detonator = WithZ(yard->explosionButtonPlacer->GetTransform().Position2D(), 0.0f);
    // A running hint is left alone while the detonator is less than 1 unit from where it points,
    // as restarting it in each frame would keep it from playing. Depth is ignored.
    if (hint->updating && glm::distance(Vec2(hint->fromPos), Vec2(detonator)) < kFollowDistance) return;
    hint->SetClickPosition(detonator);
    hint->StartTutorial(/*forceNow=*/true);
}

}  // namespace SL
