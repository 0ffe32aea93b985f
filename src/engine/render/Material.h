#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/ValueBlock.h"

namespace engine {

class Shader;

/// A shader and its values. Changing a material changes everything that is drawn with it.
class Material : public Asset, public ValueBlock {
public:
    /// None draws the picture as it is, multiplied by `_Color`.
    AssetRef<Shader> shader;
    /// The colours of a drawing that the values `_Color1`, `_Color2`, ... replace.
    std::vector<Color> palette;

    /// What renderers without a material of their own share.
    static const AssetRef<Material>& Default();

    AssetRef<Material> Clone() const;
};

}  // namespace engine
