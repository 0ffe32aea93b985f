/*
 * Exposes two gains and two actions to scenes; the actions have empty bodies, so wiring them moves
 * nothing and the gains go unread here.
 */
#include "truck/camera/CameraNoiseController.h"

#include "engine/content/Schema.h"

ENGINE_TYPE(CameraNoiseController);

void CameraNoiseController::Describe(engine::Schema<CameraNoiseController>& schema) {
    schema.Field("amplitudeGain", &CameraNoiseController::amplitudeGain)
        .Field("amplitudeGainTime", &CameraNoiseController::amplitudeGainTime)
        .Action("StartNoise", &CameraNoiseController::StartNoise)
        .Action("StopNoise", &CameraNoiseController::StopNoise);
}
