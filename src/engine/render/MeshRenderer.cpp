/*
 * Holds a triangle mesh and hands it to the draw list with the renderer's placement, colour and
 * texture. The mesh comes from a caller or, on waking, from the described polygon or size. Each of
 * these ways ends in FinishMesh, which checks the mesh, completes it and stores the box that
 * LocalBounds returns.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Core.h"
#include "engine/math/Polygon.h"
#include "engine/render/DrawList.h"

namespace engine {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("texture", &MeshRenderer::texture)
        .Field("textureSize", &MeshRenderer::textureSize)
        .Field("polygon", &MeshRenderer::m_polygon)
        .Field("size", &MeshRenderer::m_quadSize)
        .Field("divisions", &MeshRenderer::m_divisions);
}

void MeshRenderer::OnWake() {
    // A mesh that was set before waking wins over the described fields, and a polygon wins over a
    // size.
    if (!m_mesh.positions.empty()) return;
    if (!m_polygon.empty()) {
        SetPolygon(m_polygon);
    } else if (m_quadSize != Vec2(0.0f)) {
        const int cells = std::max(m_divisions, 1);
        SetMesh(Mesh::Grid(Area::Around({}, m_quadSize), cells, cells));
    }
}

void MeshRenderer::SetMesh(const Mesh& mesh) {
    m_mesh = mesh;
    FinishMesh();
}

void MeshRenderer::SetMesh(std::span<const Vec2> positions, std::span<const int> triangles, std::span<const Vec2> uvs) {
    m_mesh.Clear();
    m_mesh.positions.assign(positions.begin(), positions.end());
    m_mesh.triangles.assign(triangles.begin(), triangles.end());
    m_mesh.uvs.assign(uvs.begin(), uvs.end());
    FinishMesh();
}

void MeshRenderer::SetPolygon(std::span<const Vec2> outline) {
    SetMesh(outline, Polygon::Triangulate(outline));
}

void MeshRenderer::FinishMesh() {
    // A rejected mesh is emptied but still runs through the steps below, so the box is measured
    // anew and no longer fits the earlier mesh.
    if (!m_mesh.IsValid()) {
        Log::Error("{}: the mesh has an index or a list length out of range", GetObject().Path());
        m_mesh.Clear();
    }
    if (m_mesh.outline.empty()) m_mesh.TraceOutline();
    // Coordinates given by the caller are kept. Otherwise, with a textureSize of 2, a vertex at x
    // = 3 gets u = 1.5, halfway through the second repeat.
    if (m_mesh.uvs.empty() && textureSize.x > 0.0f && textureSize.y > 0.0f) {
        for (const Vec2& position : m_mesh.positions) m_mesh.uvs.push_back(position / textureSize);
    }
    m_box = m_mesh.Box();
}

void MeshRenderer::Draw(DrawList& list) {
    list.DrawMesh(m_mesh, Placement(), GetColor(), texture.get());
}

ENGINE_TYPE(MeshRenderer);

}  // namespace engine
