/*
 * Draws a picture over a widget's area in one of three ways: as a partial fan while the fill is
 * below 1, sliced if it has borders, or else whole. The fill shapes are fans of points in the unit
 * square, handed to the draw list together with the area. A rect without a size takes the
 * picture's when a picture is set or the component wakes.
 */
#include "engine/ui/Image.h"

#include "engine/core/Core.h"
#include "engine/render/DrawList.h"

ENGINE_TYPE(engine::Image);

namespace engine {
namespace {

/// A triangle fan within the unit square.
struct Fan {
    void Add(Vec2 point) { points[count++] = point; }
    std::span<const Vec2> Points() const { return {points.data(), count}; }

    // Seven is the most a full sweep needs: the centre, the start, four corners and the end.
    std::array<Vec2, 7> points;
    std::size_t count = 0;
};

Fan BoxFan(Vec2 min, Vec2 max) {
    return {{min, {max.x, min.y}, max, {min.x, max.y}}, 4};
}

/// Sweeps from twelve o'clock; `turn` is 1 for clockwise and -1 for the other way.
Fan SweptFan(float fill, float turn) {
    const auto onEdge = [turn](float degrees) {
        const Vec2 direction = DirectionOf(90.0f - degrees * turn);
        // Dividing by the larger component pushes the direction out to the square's edge.
        // Clockwise at 45 degrees, (0.71, 0.71) becomes (1, 1), which lands on the corner (1, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    const float sweep = fill * 360.0f;
    Fan fan;
    fan.Add(Vec2(0.5f));
    fan.Add(onEdge(0.0f));
    // Without the corners it passes, the fan would cut straight across them. A fill of 0.5 sweeps
    // 180 degrees and adds those at 45 and 135.
    for (float corner = 45.0f; corner < sweep; corner += 90.0f) fan.Add(onEdge(corner));
    fan.Add(onEdge(sweep));
    return fan;
}

Fan FilledPart(Image::FillFrom from, float fill) {
    using enum Image::FillFrom;
    switch (from) {
        case Left:
            return BoxFan({0, 0}, {fill, 1});
        case Right:
            return BoxFan({1 - fill, 0}, {1, 1});
        case Bottom:
            return BoxFan({0, 0}, {1, fill});
        case Top:
            return BoxFan({0, 1 - fill}, {1, 1});
        default:
            return SweptFan(fill, from == Clockwise ? 1.0f : -1.0f);
    }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Widget>()
        .Field("graphic", &Image::m_graphic)
        .Field("borders", &Image::borders)
        .Field("borderScale", &Image::borderScale)
        .Field("keepAspect", &Image::keepAspect)
        .Field("fill", &Image::m_fill)
        .Field("fillFrom", &Image::fillFrom)
        .Action("SetGraphic", &Image::SetGraphic)
        .Action("SetFill", &Image::SetFill);
}

void Image::SetGraphic(AssetRef<Picture> graphic) {
    m_graphic = std::move(graphic);
    if (!GetRect().HasSize()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (!m_graphic) return;
    // The pivot goes where the picture's origin lies in its frame: a minimum of (-20, -10) and a
    // size of (80, 40) give (0.25, 0.25).
    GetRect().SetPivot(-m_graphic->Frame().min / m_graphic->Size());
    GetRect().SetSize(m_graphic->PixelSize());
}

void Image::Paint(DrawList& list, const Affine& placement, Color tint) {
    if (!m_graphic || m_fill <= 0.0f) return;
    const Area area = keepAspect ? AreaWithAspectOf(*m_graphic) : LocalBounds();
    // A partial fill goes before borders, so a picture with both is sliced only once it is full.
    if (m_fill < 1.0f) {
        list.DrawPictureFan(*m_graphic, area, FilledPart(fillFrom, m_fill).Points(), placement, tint);
    } else if (borders != Vec4(0.0f)) {
        list.DrawSliced(*m_graphic, area, {borders.x, borders.y, borders.z, borders.w}, borderScale, placement, tint);
    } else {
        list.DrawPicture(*m_graphic, area, placement, tint);
    }
}

void Image::OnWake() {
    if (!GetRect().HasSize()) SetNativeSize();
}

}  // namespace engine
