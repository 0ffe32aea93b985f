/*
 * Leaves a fading trail of marks behind a moving object. Each late update ages the marks, trims
 * the faded tail, and then adds a mark if the object is far enough from the last one. Marks run
 * from oldest to newest, so fading works at the front, while Trace gives the path from the newest
 * end back to the tail.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Core.h"

namespace engine {

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Inherit<StrokeRenderer>()
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("autoDestruct", &TrailRenderer::autoDestruct)
        .Action("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Clear() {
    m_marks.clear();
    m_lastMarked.reset();
}

void TrailRenderer::OnDisable() {
    StrokeRenderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    for (Mark& mark : m_marks) mark.age += Time::Delta();
    DropFadedMarks();

    const Vec2 position = GetTransform().Position2D();
    // m_lastMarked outlives its mark, so an object at rest adds no new one after the old one
    // fades.
    if (emitting && (!m_lastMarked || glm::distance(*m_lastMarked, position) >= minVertexDistance)) {
        m_marks.push_back({position, 0.0f});
        m_lastMarked = position;
    }
    if (autoDestruct && m_marks.empty()) GetObject().Destroy();
}

/// The oldest mark slides towards the next one as it fades, so that the tail doesn't jump.
void TrailRenderer::DropFadedMarks() {
    while (!m_marks.empty() && m_marks.front().age > time) {
        if (m_marks.size() == 1 || m_marks[1].age >= time) {
            m_marks.erase(m_marks.begin());
        } else {
            const float share = InverseLerp(m_marks[0].age, m_marks[1].age, time);
            // Ages 1.2 and 0.8 with time 1 give a share of 0.5, so the mark moves halfway. Its age
            // becomes exactly `time`, which ends the loop.
            m_marks[0] = {Lerp(m_marks[0].position, m_marks[1].position, share), time};
        }
    }
}

void TrailRenderer::Trace(std::vector<Vec2>& path) const {
    if (m_marks.empty()) return;
    auto newest = m_marks.rbegin();
    if (emitting) {
        path.push_back(GetTransform().Position2D());
        // A tiny first segment would twist a wide band.
        if (m_marks.size() > 1 && glm::distance(path.back(), newest->position) < minVertexDistance * 0.5f) ++newest;
    }
    for (; newest != m_marks.rend(); ++newest) path.push_back(newest->position);
}

ENGINE_TYPE(TrailRenderer);

}  // namespace engine
