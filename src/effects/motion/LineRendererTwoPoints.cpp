/*
 * Checks its parts when enabled, then copies the two transforms' world positions into the line in
 * every late update.
 */
#include "effects/motion/LineRendererTwoPoints.h"

#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

ENGINE_TYPE(SL::LineRendererTwoPoints);

namespace SL {

void LineRendererTwoPoints::Describe(Schema<LineRendererTwoPoints>& schema) {
    schema.Field("point1", &LineRendererTwoPoints::point1).Field("point2", &LineRendererTwoPoints::point2);
}

void LineRendererTwoPoints::OnEnable() {
    m_line = Get<LineRenderer>();
    // An incomplete setup removes the whole object, not just this component.
    if (!m_line || !point1 || !point2) return GetObject().Destroy();
    m_line->SetPointCount(2);
}

void LineRendererTwoPoints::OnLateUpdate() {
    if (!m_line) return;
    // A point can still go missing later; the line then keeps its last positions.
    if (!point1 || !point2) return Log::Warning("Attention, no point1 or point2. Not updating LineRenderer positions");
    m_line->SetPoint(0, point1->Position());
    m_line->SetPoint(1, point2->Position());
}

}  // namespace SL
