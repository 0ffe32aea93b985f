#include "engine/render/Terrain.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// The picture reaches this far under the next stretch, so that rounding never opens a crack between them.
constexpr float kOverlap = 0.05f;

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
    if (points.size() < 2 || !std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; })) {
        Log::Error("{}: terrain needs two or more points from left to right", GetObject().Path());
    }
}

void Terrain::Build() {
    m_mesh.Clear();
    if (Right() <= Left()) return;
    if (auto* collider = Get<EdgeCollider>()) collider->SetPoints(Surface(Detail::HillsOnly));
    if (!style) return;

    std::vector<Vec2> surface = Surface(Detail::Everywhere);
    surface.back().x += kOverlap;
    for (std::size_t band = 0; band < style->bands.size(); ++band) AddBand(band, surface);
    for (const TerrainStyle::Marking& marking : style->markings) AddMarking(marking);
    m_box = m_mesh.Box();
}

float Terrain::HeightAt(float x) const {
    if (points.empty()) return 0.0f;
    const auto next = std::ranges::find_if(points, [x](Vec2 point) { return point.x > x; });
    if (next == points.begin()) return points.front().y;
    if (next == points.end()) return points.back().y;

    const Vec2 from = *std::prev(next);
    const float t = InverseLerp(from.x, next->x, x);
    return smooth ? SmoothStep(from.y, next->y, t) : Lerp(from.y, next->y, t);
}

void Terrain::Draw(DrawList& list) {
    list.DrawMesh(m_mesh, Placement(), GetColor());
}

std::vector<Vec2> Terrain::Surface(Detail detail) const {
    std::vector<Vec2> surface{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const bool isDivided = detail == Detail::Everywhere || (smooth && from.y != to.y);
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
    return period > 0.0f ? length / std::max(Round(length / period), 1.0f) : length;
}

/// Where a band begins below a point of the surface. The band after the last one is the bottom.
Vec2 Terrain::EdgeOf(std::size_t band, Vec2 surfacePoint) const {
    if (band == style->bands.size()) return surfacePoint + Vec2(0.0f, style->bottom);
    const TerrainStyle::Band& look = style->bands[band];
    const float turns = (surfacePoint.x - Left()) / FittedPeriod(look.waveLength);
    return surfacePoint + Vec2(0.0f, look.top + look.waveHeight * std::sin(2.0f * kPi * turns));
}

void Terrain::AddBand(std::size_t band, std::span<const Vec2> surface) {
    for (const Vec2& point : surface) {
        const int top = static_cast<int>(m_mesh.positions.size());
        m_mesh.positions.insert(m_mesh.positions.end(), {EdgeOf(band, point), EdgeOf(band + 1, point)});
        if (&point == &surface.front()) continue;
        m_mesh.AddQuad(top - 2, top - 1, top + 1, top);
        m_mesh.outline.push_back({top, top - 2});
    }
    m_mesh.colors.resize(m_mesh.positions.size(), style->bands[band].color);
    m_mesh.uvs.resize(m_mesh.positions.size());
}

void Terrain::AddMarking(const TerrainStyle::Marking& marking) {
    const auto at = [&](float x) {
        return StrokePoint{{x, HeightAt(x) + marking.height}, marking.width, marking.color};
    };
    const float period = FittedPeriod(marking.period);
    const float reach = marking.dashLength / 2.0f;
    for (float x = Left() + period / 2.0f; x < Right(); x += period) {
        AppendStroke(m_mesh, std::array{at(x - reach), at(x), at(x + reach)}, true);
    }
}

ENGINE_TYPE(TerrainStyle);
ENGINE_TYPE(Terrain);

}  // namespace engine
