#include "engine/render/SpriteMask.h"

#include "engine/content/Schema.h"

namespace engine {

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Field("sprite", &SpriteMask::sprite);
}

ENGINE_TYPE(SpriteMask);

}  // namespace engine
