/*
 * Scrolls one texture sideways in a list of shared materials. One running x offset serves them
 * all, so they move in step, while each keeps the y offset it had at start.
 */
#include "effects/materials/MoveWaterShaderOffset.h"

#include "engine/core/Core.h"
#include "engine/render/Material.h"

using namespace engine;

namespace {

constexpr std::string_view kRipples = "_ForegroundMask";

}  // namespace

ENGINE_TYPE(MoveWaterShaderOffset);

void MoveWaterShaderOffset::Describe(Schema<MoveWaterShaderOffset>& schema) {
    schema.Field("scrollSpeed", &MoveWaterShaderOffset::scrollSpeed)
        .Field("sharedMaterials", &MoveWaterShaderOffset::sharedMaterials);
}

void MoveWaterShaderOffset::OnStart() {
    // Nulls go first, so that both lists match index by index and no later access needs a check.
    std::erase(sharedMaterials, nullptr);
    for (const AssetRef<Material>& material : sharedMaterials)
        m_yOffsets.push_back(material->GetTextureOffset(kRipples).y);
}

void MoveWaterShaderOffset::OnUpdate() {
    m_offset += Time::Delta() * scrollSpeed;
    // Wraps at both ends, so negative speeds work too. At 0.5 the offset climbs from 0 to 1 in two
    // seconds, then restarts at 0.
    if (m_offset <= 0.0f) {
        m_offset = 1.0f;
    } else if (m_offset >= 1.0f) {
        m_offset = 0.0f;
    }
    for (std::size_t i = 0; i < std::min(sharedMaterials.size(), m_yOffsets.size()); ++i) {
        sharedMaterials[i]->SetTextureOffset(kRipples, {m_offset, m_yOffsets[i]});
    }
}
