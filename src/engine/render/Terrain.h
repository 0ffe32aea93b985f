#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// How ground looks in cross-section. Heights count from its surface, and are negative below it.
class TerrainStyle : public Asset {
public:
    /// A stripe of colour that reaches down to the next one.
    struct Band {
        float top = 0.0f;
        Color color;
        float waveHeight = 0.0f;  ///< Of its upper edge.
        float waveLength = 20.0f;

        static void Describe(Schema<Band>& schema);
    };

    /// A dashed line on top of the bands.
    struct Marking {
        float height = 0.0f;
        Color color;
        float width = 0.25f;
        float dashLength = 2.0f;
        float period = 4.0f;

        static void Describe(Schema<Marking>& schema);
    };

    std::vector<Band> bands;  ///< From the top down.
    std::vector<Marking> markings;
    float bottom = -70.0f;  ///< Where the last band ends.

    static void Describe(Schema<TerrainStyle>& schema);
};

/// A stretch of ground under a line of points. It shapes the edge collider on its object, if there is one. Waves and
/// dashes are fitted to its length, so that stretches of one style join without a seam.
class Terrain : public Renderer {
public:
    std::vector<Vec2> points;  ///< The surface, from left to right.
    /// Joins the points with hills that are level at each of them, instead of with straight lines.
    bool smooth = true;
    int resolution = 1;  ///< Segments per unit of a hill.
    AssetRef<TerrainStyle> style;

    static void Describe(Schema<Terrain>& schema);

    /// Makes the picture and the collider follow the fields.
    void Build();
    float Left() const { return points.empty() ? 0.0f : points.front().x; }
    float Right() const { return points.empty() ? 0.0f : points.back().x; }
    /// In local space; level beyond the ends.
    float HeightAt(float x) const;

    Area LocalBounds() const override { return m_box; }
    void Draw(DrawList& list) override;
    int WakeOrder() const override { return -1; }
    void OnVerify() const override;

private:
    enum class Detail { HillsOnly, Everywhere };

    /// Short enough for most of them to be out of view.
    struct Piece {
        Mesh mesh;
        Area box;
    };

    void OnWake() override { Build(); }

    std::vector<Vec2> Surface(Detail detail) const;
    float FittedPeriod(float period) const;
    Vec2 EdgeOf(std::size_t band, Vec2 surfacePoint) const;
    void AddBand(std::size_t band, std::span<const Vec2> surface);
    void AddMarking(const TerrainStyle::Marking& marking);
    void AddPiece(Mesh mesh);

    std::vector<Piece> m_pieces;
    Area m_box;
};

}  // namespace engine
