#pragma once

#include <span>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

namespace PW::Functions::LayerMaskUtility {

inline bool IsInLayerMask(const engine::SceneMember& member, engine::LayerMask mask) {
    return mask.Contains(member.GetObject().Layer());
}
inline bool CompareIsInLayerMask(int layer, engine::LayerMask mask) {
    return mask.Contains(layer);
}

/// Gives each layer but the last its row as the layers it collides with.
void SetCollisionMatrixFromConstants(std::span<const engine::LayerMask> rows);

}  // namespace PW::Functions::LayerMaskUtility
