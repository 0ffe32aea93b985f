#pragma once

#include "engine/core/Component.h"
#include "engine/math/Affine.h"
#include "engine/render/Picture.h"

namespace engine {

/// An unseen picture whose opaque parts decide where the renderers that name it as their `mask` show.
class SpriteMask : public Component {
public:
    AssetRef<Picture> sprite;

    static void Describe(Schema<SpriteMask>& schema);
    Affine Placement() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
