/*
 * Registers the overlay's base class and describes its time unit to the schema.
 */
#include "assets/overlay/LoadingCanvasBase.h"

#include "engine/content/Schema.h"

void LoadingCanvasBase::Describe(engine::Schema<LoadingCanvasBase>& schema) {
    schema.Field("fadeTimeUnit", &LoadingCanvasBase::fadeTimeUnit);
}

ENGINE_TYPE(LoadingCanvasBase);
