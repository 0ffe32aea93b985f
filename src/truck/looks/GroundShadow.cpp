/*
 * Casts a ray down from the parent at each late update and lays this object on the ground it hits,
 * tilted with the slope and fainter the higher the parent is.
 */
#include "truck/looks/GroundShadow.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(SL::GroundShadow);

namespace SL {

void GroundShadow::Describe(Schema<GroundShadow>& schema) {
    schema.Field("groundLayers", &GroundShadow::groundLayers)
        .Field("restHeight", &GroundShadow::restHeight)
        .Field("fadeHeight", &GroundShadow::fadeHeight);
}

void GroundShadow::OnWake() {
    m_renderer = Get<Renderer>();
}

void GroundShadow::OnLateUpdate() {
    const Transform* caster = GetTransform().Parent();
    if (!caster || !m_renderer) return;
    const float vanishingHeight = restHeight + fadeHeight;
    const auto ground = Physics::Raycast(caster->Position2D(), {0.0f, -1.0f}, vanishingHeight, groundLayers);
    // With restHeight 1 and fadeHeight 4, a distance of 3 gives 0.5, and 5 gives 0.
    m_renderer->SetAlpha(ground ? InverseLerp(vanishingHeight, restHeight, ground->distance) : 0.0f);
    if (!ground) return;
    GetTransform().SetPosition2D(ground->point);
    // Level ground has its normal at 90 degrees, which must give no tilt.
    GetTransform().SetAngle(AngleOf(ground->normal) - 90.0f);
}

}  // namespace SL
