/*
 * Lists each enabled mask with the Stage, takes it off again when it is disabled, and gives its
 * placement as the object's matrix flattened to 2D.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/Core.h"
#include "engine/core/Service.h"
#include "engine/render/Stage.h"

namespace engine {

void SpriteMask::Describe(Schema<SpriteMask>& schema) {
    schema.Field("sprite", &SpriteMask::sprite);
}

Affine SpriteMask::Placement() const {
    return Affine::Flatten(GetTransform().Matrix());
}

void SpriteMask::OnEnable() {
    Service<Stage>().masks.push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(Service<Stage>().masks, this);
}

ENGINE_TYPE(SpriteMask);

}  // namespace engine
