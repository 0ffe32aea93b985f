/*
 * Builds the ground's picture and collider from its points, and draws the parts in view. Build
 * samples the surface through HeightAt, gives a coarse version to the edge collider, and cuts a
 * fine one into pieces for each band of the style, followed by the dashes of the markings. Draw
 * keeps that order and skips pieces whose box is out of view.
 */
#include "engine/render/Terrain.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// The picture reaches this far under the next stretch, so that rounding never opens a crack between them.
constexpr float kOverlap = 0.05f;
constexpr std::size_t kSegmentsPerPiece = 16;

/// Whether an edge runs level through a point, so that the point can be left out.
bool IsLevel(Vec2 before, Vec2 point, Vec2 after) {
    return before.y == point.y && point.y == after.y;
}

}  // namespace

void TerrainStyle::Band::Describe(Schema<Band>& schema) {
    schema.Field("top", &Band::top)
        .Field("color", &Band::color)
        .Field("waveHeight", &Band::waveHeight)
        .Field("waveLength", &Band::waveLength);
}

void TerrainStyle::Marking::Describe(Schema<Marking>& schema) {
    schema.Field("height", &Marking::height)
        .Field("color", &Marking::color)
        .Field("width", &Marking::width)
        .Field("dashLength", &Marking::dashLength)
        .Field("period", &Marking::period);
}

void TerrainStyle::Describe(Schema<TerrainStyle>& schema) {
    schema.Field("bands", &TerrainStyle::bands)
        .Field("markings", &TerrainStyle::markings)
        .Field("bottom", &TerrainStyle::bottom);
}

void Terrain::Describe(Schema<Terrain>& schema) {
    schema.Inherit<Renderer>()
        .Field("points", &Terrain::points)
        .Field("smooth", &Terrain::smooth)
        .Field("resolution", &Terrain::resolution)
        .Field("style", &Terrain::style);
}

void Terrain::OnVerify() const {
    // Equal x values pass, so a vertical step is allowed.
    if (points.size() < 2 || !std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; })) {
        Log::Error("{}: terrain needs two or more points from left to right", GetObject().Path());
    }
}

void Terrain::Build() {
    m_pieces.clear();
    // Also covers an empty list and a single point, so the code below can rely on a positive
    // length.
    if (Right() <= Left()) return;
    // Done before the style is checked, so ground without a style still shapes its collider.
    if (auto* collider = Get<EdgeCollider>()) collider->SetPoints(Surface(Detail::HillsOnly));
    if (!style) return;

    std::vector<Vec2> surface = Surface(Detail::Everywhere);
    surface.back().x += kOverlap;
    for (std::size_t band = 0; band < style->bands.size(); ++band) {
        // Pieces share their border point: 40 points give pieces that start at 0, 16 and 32, with
        // 17, 17 and 8 points.
        for (std::size_t first = 0; first + 1 < surface.size(); first += kSegmentsPerPiece) {
            AddBand(band, std::span(surface).subspan(first, std::min(kSegmentsPerPiece + 1, surface.size() - first)));
        }
    }
    for (const TerrainStyle::Marking& marking : style->markings) AddMarking(marking);
}

float Terrain::HeightAt(float x) const {
    if (points.empty()) return 0.0f;
    // With sorted points, the one before `next` is at or left of x, so the two differ in x even
    // beside a vertical step.
    const auto next = std::ranges::find_if(points, [x](Vec2 point) { return point.x > x; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;

    const Vec2 from = *std::prev(next);
    const float t = InverseLerp(from.x, next->x, x);
    return smooth ? SmoothStep(from.y, next->y, t) : Lerp(from.y, next->y, t);
}

void Terrain::Draw(DrawList& list) {
    const Affine placement = Placement();
    const Area visible = list.VisibleRect();
    for (const Piece& piece : m_pieces) {
        if (placement.Enclose(piece.box).Overlaps(visible)) list.DrawMesh(piece.mesh, placement, GetColor());
    }
}

std::vector<Vec2> Terrain::Surface(Detail detail) const {
    std::vector<Vec2> surface{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        // The collider needs points within a stretch only where it curves. The picture needs them
        // on level ground too, because a band's edge may wave there.
        const bool isDivided = detail == Detail::Everywhere || (smooth && from.y != to.y);
        // A length of 2.3 at resolution 1 gives 3 segments. A vertical step gives 0, so only its
        // end point is added.
        const int segments = isDivided ? CeilToInt((to.x - from.x) * static_cast<float>(resolution)) : 1;
        for (int segment = 1; segment < segments; ++segment) {
            const float x = Lerp(from.x, to.x, static_cast<float>(segment) / static_cast<float>(segments));
            surface.emplace_back(x, HeightAt(x));
        }
        surface.push_back(to);
    }
    return surface;
}

/// The nearest period that goes a whole number of times into the length.
float Terrain::FittedPeriod(float period) const {
    const float length = Right() - Left();
    // Length 100 and period 30 give 3 periods of 33.3. A period far longer than the terrain, or
    // none, becomes the whole length.
    return period > 0.0f ? length / std::max(Round(length / period), 1.0f) : length;
}

/// Where a band begins below a point of the surface. The band after the last one is the bottom.
Vec2 Terrain::EdgeOf(std::size_t band, Vec2 surfacePoint) const {
    if (band == style->bands.size()) return surfacePoint + Vec2(0.0f, style->bottom);
    const TerrainStyle::Band& look = style->bands[band];
    // A whole number of turns fits between the ends, so the sine is 0 at both and the edge meets
    // that of the next stretch.
    const float turns = (surfacePoint.x - Left()) / FittedPeriod(look.waveLength);
    return surfacePoint + Vec2(0.0f, look.top + look.waveHeight * std::sin(2.0f * kPi * turns));
}

void Terrain::AddBand(std::size_t band, std::span<const Vec2> surface) {
    const auto isLevelAt = [&](std::size_t edge, std::size_t i) {
        return IsLevel(EdgeOf(edge, surface[i - 1]), EdgeOf(edge, surface[i]), EdgeOf(edge, surface[i + 1]));
    };
    Mesh mesh;
    for (std::size_t i = 0; i < surface.size(); ++i) {
        // A point is left out only if both edges run level through it. The ends stay, as
        // neighbouring pieces meet there.
        if (i > 0 && i + 1 < surface.size() && isLevelAt(band, i) && isLevelAt(band + 1, i)) continue;
        const int top = static_cast<int>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(), {EdgeOf(band, surface[i]), EdgeOf(band + 1, surface[i])});
        if (i == 0) continue;
        // Vertices come in pairs, upper then lower, so `top - 2` and `top - 1` are the previous
        // pair. Only the upper edge joins the outline.
        mesh.AddQuad(top - 2, top - 1, top + 1, top);
        mesh.outline.push_back({top, top - 2});
    }
    mesh.colors.resize(mesh.positions.size(), style->bands[band].color);
    AddPiece(std::move(mesh));
}

void Terrain::AddMarking(const TerrainStyle::Marking& marking) {
    const auto at = [&](float x) {
        return StrokePoint{{x, HeightAt(x) + marking.height}, marking.width, marking.color};
    };
    const float period = FittedPeriod(marking.period);
    const float reach = marking.dashLength / 2.0f;
    // Dashes sit in the middle of their periods: for length 100 and period 33.3, at 16.7, 50 and
    // 83.3. The half period left at the end keeps rounding from adding another.
    for (float x = Left() + period / 2.0f; x < Right(); x += period) {
        Mesh dash;
        AppendStroke(dash, std::array{at(x - reach), at(x), at(x + reach)}, true);
        AddPiece(std::move(dash));
    }
}

void Terrain::AddPiece(Mesh mesh) {
    const Area box = mesh.Box();
    // The first piece replaces the box of an earlier Build instead of growing it.
    if (m_pieces.empty()) m_box = box;
    m_box.Include(box);
    m_pieces.push_back({std::move(mesh), box});
}

ENGINE_TYPE(TerrainStyle);
ENGINE_TYPE(Terrain);

}  // namespace engine
