/*
 * Copies the x and y of a list of transforms into a line renderer on each late update, so that the
 * line follows them.
 */
#include "framework/components/LinePlacement.h"

#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

ENGINE_TYPE(LinePlacement);

void LinePlacement::Describe(Schema<LinePlacement>& schema) {
    schema.Field("update", &LinePlacement::update).Field("linePoints", &LinePlacement::linePoints);
}

void LinePlacement::OnEnable() {
    m_lineRenderer = Get<LineRenderer>();
    if (m_lineRenderer) m_lineRenderer->SetPointCount(static_cast<int>(linePoints.size()));
}

void LinePlacement::OnLateUpdate() {
    if (!update || !m_lineRenderer) return;
    const float z = GetTransform().Position().z;
    for (int i = 0; i < std::ssize(linePoints); ++i) {
        // An empty entry is skipped rather than closed up: its point is left as it was, and the
        // later points keep their indices.
        if (linePoints[i]) m_lineRenderer->SetPoint(i, WithZ(linePoints[i]->Position2D(), z));
    }
}
