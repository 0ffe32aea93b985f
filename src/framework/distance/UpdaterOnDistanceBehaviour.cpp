/*
 * Ties the life of a scenery component to UpdateOnPlayerDistanceManager: it registers on start and
 * leaves on destruction.
 */
#include "framework/distance/UpdaterOnDistanceBehaviour.h"

#include "engine/content/Schema.h"
#include "framework/distance/BoundsUtility.h"
#include "framework/distance/UpdateOnPlayerDistanceManager.h"

void UpdaterOnDistanceBehaviour::Describe(engine::Schema<UpdaterOnDistanceBehaviour>& schema) {
    schema.Field("useCustomBounds", &UpdaterOnDistanceBehaviour::useCustomBounds)
        .Field("bounds", &UpdaterOnDistanceBehaviour::bounds);
}

void UpdaterOnDistanceBehaviour::GenerateCustomBounds() {
    useCustomBounds = true;
    SetUpdaterBounds(PW::Functions::BoundsUtility::GenerateCustomBounds(GetTransform()));
}

void UpdaterOnDistanceBehaviour::OnStart() {
    // Comes first, since registering reads the bounds and may at once call OnStartUpdating or
    // OnEndedUpdating.
    OnStartBehaviour();
    if (IsManaged()) PW::UpdateOnPlayerDistanceManager::AddListener(this);
}

void UpdaterOnDistanceBehaviour::OnDestroy() {
    OnDestroyBehaviour();
    // Done for unmanaged ones too, where it finds nothing to remove.
    PW::UpdateOnPlayerDistanceManager::RemoveListener(this);
}

ENGINE_TYPE(UpdaterOnDistanceBehaviour);
