/*
 * Slides the panel between the place where it stood at start and that of displayReference, with
 * Display and Hide both going through SlideTo so that the last call wins.
 */
#include "menus/buildkit/DeletePanelController.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(SL::DeletePanelController);

namespace SL {

void DeletePanelController::Describe(Schema<DeletePanelController>& schema) {
    schema.Field("displayReference", &DeletePanelController::displayReference)
        .Field("displayDuration", &DeletePanelController::displayDuration)
        .Field("hideDuration", &DeletePanelController::hideDuration)
        .Action("Display", &DeletePanelController::Display)
        .Action("Hide", &DeletePanelController::Hide)
        .Action("Animate", &DeletePanelController::Animate);
}

void DeletePanelController::OnStart() {
    // Hide returns here, so the object must already stand at its hidden place when it starts.
    m_startPosition = GetTransform().Position();
}

void DeletePanelController::Display() {
    if (displayReference) SlideTo(displayReference->Position(), displayDuration);
}

void DeletePanelController::SlideTo(Vec3 position, float seconds) {
    // Without this, a Hide called halfway through Display would leave two tweens pulling at one
    // transform.
    Tweens::KillOf(GetTransform());
    Tweens::Move(GetTransform(), position, seconds);
}

}  // namespace SL
