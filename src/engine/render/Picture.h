#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Pixels.h"

namespace engine {

class Svg;

/// Draws every occurrence of one colour of a drawing in another.
struct ColorSubstitution {
    Color originalColor;
    Color newColor;

    static void Describe(Schema<ColorSubstitution>& schema);
    bool operator==(const ColorSubstitution&) const = default;
};

/// Anything that can be shown: an SVG drawing, or a PNG or JPG bitmap. Serves as sprite and as texture.
class Picture : public Asset {
public:
    /// SVG units, and bitmap pixels, in one world unit.
    static constexpr float kPixelsPerUnit = 40.0f;

    /// A bitmap with its pivot in the middle.
    static AssetRef<Picture> FromPixels(Pixels pixels);
    /// Null unless the bytes are a PNG or JPG of a sane size.
    static AssetRef<Picture> FromBytes(std::string_view bytes);
    /// A drawing with its pivot at the SVG's origin; null when the text is no usable SVG.
    static AssetRef<Picture> FromSvg(std::string svg);

    /// Where the picture lies around its pivot, in world units.
    const Area& Frame() const { return m_frame; }
    /// In world units.
    Vec2 Size() const { return m_frame.Size(); }
    /// In bitmap pixels or SVG units.
    Vec2 PixelSize() const { return Size() * kPixelsPerUnit; }
    bool IsVector() const { return m_drawing != nullptr; }

    /// The picture at its natural size, with straight alpha.
    Pixels ToPixels() const;
    std::string EncodePng() const { return ToPixels().EncodePng(); }
    std::string EncodeJpg(int quality = 85) const { return ToPixels().EncodeJpg(quality); }

    /// The immutable sources, which may be handed to another thread. One of the two is null.
    const std::shared_ptr<const Svg>& Drawing() const { return m_drawing; }
    const std::shared_ptr<const Pixels>& Bitmap() const { return m_bitmap; }

private:
    Area m_frame;
    std::shared_ptr<const Svg> m_drawing;
    std::shared_ptr<const Pixels> m_bitmap;
};

}  // namespace engine
