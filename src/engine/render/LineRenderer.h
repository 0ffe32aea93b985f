#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// What lines and trails have in common: a band whose width and colour blend from its start to its end.
class StrokeRenderer : public Renderer {
public:
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool roundCaps = true;
    /// Stretched once along the band.
    AssetRef<Picture> texture;

    static void Describe(Schema<StrokeRenderer>& schema);

    /// Widths are in world units, whatever the object's scale.
    Affine Placement() const override { return {}; }
    Area LocalBounds() const override;
    void Draw(DrawList& list) override;

protected:
    /// Adds the band's world positions, from its start to its end.
    virtual void Trace(std::vector<Vec2>& path) const = 0;

private:
    const std::vector<Vec2>& Path() const;

    mutable std::vector<Vec2> m_path;
    std::vector<StrokePoint> m_stroke;
    Mesh m_mesh;
};

class LineRenderer : public StrokeRenderer {
public:
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    bool loop = false;

    static void Describe(Schema<LineRenderer>& schema);

    int PointCount() const { return static_cast<int>(points.size()); }
    void SetPointCount(int count);
    /// An index out of range is skipped.
    void SetPoint(int index, Vec3 point);

private:
    void Trace(std::vector<Vec2>& path) const override;
};

}  // namespace engine
