#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

/// Makes the ripples flow on everything that is drawn with its materials.
class MoveWaterShaderOffset : public engine::Component {
public:
    float scrollSpeed = 0.5f;  ///< Texture widths per second.
    std::vector<engine::AssetRef<engine::Material>> sharedMaterials;

    static void Describe(engine::Schema<MoveWaterShaderOffset>& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    float m_offset = 0.0f;
    std::vector<float> m_yOffsets;
};
