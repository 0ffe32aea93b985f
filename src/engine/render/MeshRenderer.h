#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows triangles with smooth edges, textured by `texture` or the material's `_MainTex`.
class MeshRenderer : public Renderer {
public:
    AssetRef<Picture> texture;
    /// Above 0: the texture repeats at this size in local units, on a mesh without texture coordinates.
    Vec2 textureSize{0.0f};

    static void Describe(Schema<MeshRenderer>& schema);

    const Mesh& GetMesh() const { return m_mesh; }
    /// Allocates nothing once the mesh has reached its size. A mesh with a bad index is logged and not shown.
    void SetMesh(const Mesh& mesh);
    void SetMesh(std::span<const Vec2> positions, std::span<const int> triangles, std::span<const Vec2> uvs = {});
    /// Fills a simple polygon, which may be concave.
    void SetPolygon(std::span<const Vec2> outline);

    Area LocalBounds() const override { return m_box; }
    void Draw(DrawList& list) override;

protected:
    void OnWake() override;

private:
    void FinishMesh();

    Mesh m_mesh;
    Area m_box;
    std::vector<Vec2> m_polygon;
    Vec2 m_quadSize{0.0f};
    int m_divisions = 1;
};

}  // namespace engine
