// The painter's state: the view, clips, and what a style's material and values mean for the next shapes.

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/backend/Painter.h"

namespace engine {
namespace {

// Position i here goes with colour i of the material's palette, so the order matters.
// GatherRecolorings stops at the end of the shorter list.
constexpr std::string_view kPaletteValues[] = {"_Color1", "_Color2", "_Color3", "_Color4",  "_Color5", "_Color6",
                                               "_Color7", "_Color8", "_Color9", "_Color10", "_Color11"};
/// The area around the screen in which pictures are got ready, in screens.
constexpr Vec2 kNearbySize{2.6f, 2.0f};
/// A shader's own textures are rasterised as for a camera that sees this many units.
constexpr float kShaderTextureViewHeight = 18.0f;
/// A mask is kept whole, unlike a picture, so a huge one gets a softer edge instead.
constexpr float kMaxScreensPerMask = 0.6f;
/// How far a displacing shader may move a shape, as a share of its size.
constexpr float kMaxDisplacement = 0.25f;

Color ToColor(const Vec4& value) {
    return {value.r, value.g, value.b, value.a};
}

// Alpha is dropped. Channels are clamped before rounding, so a colour out of range can't spill
// into a neighbouring byte. For example, (1, 0.5, 0) gives 0xFF8000.
std::uint32_t ToRgb(Color color) {
    const glm::uvec3 bytes(glm::round(glm::clamp(Vec3(color.r, color.g, color.b), 0.0f, 1.0f) * 255.0f));
    return bytes.r << 16 | bytes.g << 8 | bytes.b;
}

}  // namespace

// The first clip is the whole screen and stays at the bottom of the stack, because other methods
// read the screen size from it. The captures are kept as a span, so the caller's array has to
// outlive the drawing of this view.
void Painter::BeginView(const Affine& worldToPixels, Vec2 screenSize, std::span<const Capture> captures) {
    m_worldToPixels = worldToPixels;
    // For a screen of 1000 by 500 pixels this spans -800 to 1800 in x and -250 to 750 in y.
    m_nearby = Area::Around(screenSize * 0.5f, screenSize * kNearbySize);
    m_clips.assign(1, {Vec2(0.0f), screenSize});
    m_captures = captures;
}

Area Painter::NearbyRect() const {
    return m_worldToPixels.Inverse().Enclose(m_nearby);
}

Area Painter::VisibleRect() const {
    return m_worldToPixels.Inverse().Enclose(m_clips.back());
}

void Painter::PushClip(const Area& rect, const Affine& placement) {
    const Area box = (m_worldToPixels * placement).Enclose(rect);
    const Area outer = m_clips.back();
    // Both corners are pulled into the outer clip, so a nested clip can't reach past it. A box
    // wholly outside collapses onto the edge: 150 to 200 within 0 to 100 becomes 100 to 100.
    m_clips.push_back({outer.ClosestPoint(box.min), outer.ClosestPoint(box.max)});
}

void Painter::PopClip() {
    // The screen clip survives an unmatched pop, so reading the front or back of the stack stays
    // valid.
    if (m_clips.size() > 1) m_clips.pop_back();
}

void Painter::SetStyle(const DrawStyle& style) {
    m_style = style;
    m_shader = style.material ? style.material->shader.get() : nullptr;
    // A shader that declares _Color gets it among its values in ShadingFor, so it is kept out of
    // the tint. FindValue reads m_style, which therefore has to be set first.
    const Vec4* tint = m_shader && m_shader->Declares("_Color") ? nullptr : FindValue("_Color");
    m_styleTint = tint ? ToColor(*tint) : kWhite;
    const Vec4* tiling = FindValue("_MainTex_ST");
    m_mainTiling = tiling ? *tiling : ValueBlock::kUntiled;
    GatherRecolorings();
}

const Vec4* Painter::FindValue(std::string_view name) const {
    // The style's own values win over those of the material. Null means that neither has the name.
    if (const Vec4* own = m_style.values ? m_style.values->FindVector(name) : nullptr) return own;
    return m_style.material ? m_style.material->FindVector(name) : nullptr;
}

const Picture* Painter::FindTexture(std::string_view name) const {
    if (const Picture* own = m_style.values ? m_style.values->FindTexture(name) : nullptr) return own;
    return m_style.material ? m_style.material->FindTexture(name) : nullptr;
}

void Painter::GatherRecolorings() {
    m_styleRecolorings.clear();
    const auto add = [&](Color from, Color to) {
        const Recoloring pair{ToRgb(from), ToRgb(to)};
        // The first pair for a colour wins, so substitutions, which are added first, take
        // precedence over the palette. Colours are compared as bytes, after rounding.
        const bool isTaken = std::ranges::count(m_styleRecolorings, pair.from, &Recoloring::from) > 0;
        if (pair.from != pair.to && !isTaken) m_styleRecolorings.push_back(pair);
    };
    for (const ColorSubstitution& pair : m_style.substitutions) add(pair.originalColor, pair.newColor);
    if (!m_style.material) return;
    const std::vector<Color>& palette = m_style.material->palette;
    for (std::size_t i = 0; i < std::min(palette.size(), std::size(kPaletteValues)); ++i) {
        if (const Vec4* value = FindValue(kPaletteValues[i])) add(palette[i], ToColor(*value));
    }
}

/// Only those that change this picture, so that others don't multiply its rasters.
std::span<const Recoloring> Painter::RecoloringsOf(const Picture& picture) {
    // The returned span points into this shared buffer, so it is only good until the next call.
    m_pictureRecolorings.clear();
    for (const Recoloring& pair : m_styleRecolorings) {
        if (picture.IsVector() && picture.Drawing()->Uses(pair.from)) m_pictureRecolorings.push_back(pair);
    }
    return m_pictureRecolorings;
}

RasterCache::Request Painter::RequestFor(const Picture& picture, float pixelsPerUnit, Form form) {
    return {.picture = picture, .pixelsPerUnit = pixelsPerUnit, .recolorings = RecoloringsOf(picture), .form = form};
}

Painter::Shape Painter::Place(const Area& frame, const Affine& placement, Color tint) const {
    const Affine toPixels = m_worldToPixels * placement;
    const Area box = toPixels.Enclose(frame);
    // A displaced shape may move by a quarter of its size to either side, hence 1.5 times the
    // size. With the extra pixel on each side, a box 100 pixels wide gets bounds of 152, so
    // Prepare doesn't cull what the shader moves into view.
    const float growth = Displaces() ? 1.0f + 2.0f * kMaxDisplacement : 1.0f;
    const Color color = tint * m_styleTint;
    const float alpha = Clamp01(color.a);
    return {toPixels, frame, Area::Around(box.Center(), box.Size() * growth + 2.0f),
            Vec4(glm::clamp(Vec3(color.r, color.g, color.b), 0.0f, 1.0f) * alpha, alpha)};
}

bool Painter::Prepare(Shape& shape) {
    // Rejects a placement squashed to a line as well as infinite or NaN ones. The alpha test below
    // is written as a negation so that NaN fails it too.
    const bool hasArea = std::isnormal(shape.toPixels.Determinant());
    if (m_isHidden || !hasArea || !(shape.color.a > 0.0f) || !shape.bounds.Overlaps(m_clips.back())) return false;
    if (!m_shader && !m_style.mask) return true;

    Shading shading = ShadingFor(shape);
    // A mask that covers nothing hides the shape, unless it is inverted: then the shape is drawn
    // whole, with no mask in its shading.
    if (m_style.mask && !ApplyMask(shading) && !m_style.invertMask) return false;
    shape.shading = m_batcher.Intern(shading);
    return true;
}

Shading Painter::ShadingFor(const Shape& shape) {
    Shading shading;
    shading.shader = m_shader;
    if (!m_shader) return shading;

    // Slot i belongs to the shader's value i, and Program uploads them in the same order.
    for (std::size_t i = 0; i < m_shader->Values().size(); ++i) {
        const Vec4* value = FindValue(m_shader->Values()[i].name);
        shading.values[i] = value ? *value : m_shader->Values()[i].fallback;
    }
    // Taken from the screen and not from the current clip, so nested clips don't change the scale.
    // A height of 1080 pixels gives 60 pixels per unit.
    const float pixelsPerUnit = m_clips.front().Size().y / kShaderTextureViewHeight;
    for (std::size_t i = 0; i < m_shader->Textures().size(); ++i) {
        const Picture* picture = FindTexture(m_shader->Textures()[i]);
        const Entry* entry =
            picture ? m_rasters.Get({.picture = *picture, .pixelsPerUnit = pixelsPerUnit, .form = Form::Repeating})
                    : nullptr;
        shading.textures[i] = entry ? entry->texture : nullptr;
    }
    // Other shaders keep the defaults here, so their shadings don't differ merely because shapes
    // lie in different places.
    if (m_shader->NeedsLocalSpace()) {
        shading.localFrame = shape.frame;
        shading.localToPixels = shape.toPixels;
    }
    return shading;
}

RasterCache::Request Painter::MaskRequest(const Picture& mask, const Affine& toPixels) const {
    const Vec2 share = mask.Size() / m_clips.front().Size();
    // At this scale the raster has 0.6 times the pixels of the screen. A mask of 10 by 10 units on
    // a screen of 1000 by 600 is limited to 60 pixels per unit, which makes 600 by 600 texels.
    const float limit = std::sqrt(kMaxScreensPerMask / (share.x * share.y));
    return {.picture = mask, .pixelsPerUnit = std::min(toPixels.MaxScale(), limit), .form = Form::Repeating};
}

void Painter::PrefetchMask(const Picture& mask, const Affine& placement) {
    const Affine toPixels = m_worldToPixels * placement;
    // Uses the same MaskRequest as ApplyMask, so the same mask and placement ask for the same
    // raster later.
    if (toPixels.Enclose(mask.Frame()).Overlaps(m_nearby)) m_rasters.Prefetch(MaskRequest(mask, toPixels));
}

/// False when the mask covers nothing.
bool Painter::ApplyMask(Shading& shading) {
    const Affine toPixels = m_worldToPixels * m_style.maskPlacement;
    if (!std::isnormal(toPixels.Determinant())) return false;
    const Entry* entry = m_rasters.Get(MaskRequest(*m_style.mask, toPixels));
    if (!entry) return false;
    shading.mask = entry->texture;
    // Read from right to left: the inverse takes screen pixels to texels of the mask's raster,
    // then texelToUv takes those to texture coordinates. The determinant check above keeps a
    // collapsed placement from being inverted.
    shading.pixelsToMask = entry->texelToUv * (toPixels * entry->raster.texelToLocal).Inverse();
    shading.invertMask = m_style.invertMask;
    return true;
}

}  // namespace engine
