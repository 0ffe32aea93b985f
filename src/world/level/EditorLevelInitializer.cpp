/*
 * Puts the four fields of the note into the schema; the component overrides no engine callback, so
 * nothing runs in a level.
 */
#include "world/level/EditorLevelInitializer.h"

#include "engine/core/Core.h"

ENGINE_TYPE(SL::EditorLevelInitializer);

void SL::EditorLevelInitializer::Describe(engine::Schema<EditorLevelInitializer>& schema) {
    schema.Field("car", &EditorLevelInitializer::car)
        .Field("map", &EditorLevelInitializer::map)
        .Field("disguiseID", &EditorLevelInitializer::disguiseID)
        .Field("disguiseIDtmp", &EditorLevelInitializer::disguiseIDtmp);
}
