/*
 * Draws test scenes into a small window and reads the pixels back to compare colours. Draw keeps
 * the frame it read and ColorAt looks points up in that copy, so Draw has to come first and the
 * camera must not move in between.
 */
#include "support/DrawingFixture.h"

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace {

std::uint32_t ToRgb(Pixel pixel) {
    return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

}  // namespace

DrawingFixture::DrawingFixture() {
    OpenWindow(kScreenSide, kScreenSide);
    AddDrawing("test_square", R"(<rect x="-80" y="-80" width="160" height="160" fill="#FFFFFF"/>)");
    AddDrawing("test_flag", R"(<rect x="-80" y="-80" width="160" height="160" fill="#f00"/>
                               <rect x="0" y="-80" width="80" height="160" fill="#00FF00"/>)");
    camera = &Spawn<Camera>("{name: Camera, tag: MainCamera, components: [Camera: {size: 8, background: '#000000'}]}");
}

void DrawingFixture::AddDrawing(const std::string& name, const std::string& shapes, int side) {
    AddContent(name + ".svg", fmt::format(R"(<svg viewBox="{0} {0} {1} {1}">{2}</svg>)", -side / 2, side, shapes));
}

const Pixels& DrawingFixture::Draw() {
    Engine::Current().Frame(Time::kPhysicsStep, Graphics::DrawFrame);
    return m_frame = Graphics::ReadPixels();
}

std::uint32_t DrawingFixture::ColorAt(float x, float y) const {
    // The camera shows 16 units on 320 pixels, so one unit is 20 pixels. Screen heights count from
    // the bottom and the frame's rows from the top, so height 160 is row 319 - 160 = 159.
    const Vec2 pixel = camera->WorldToScreenPoint(Vec2(x, y)) + Vec2(Screen::Origin());
    return ToRgb(m_frame.At(FloorToInt(pixel.x), m_frame.height - 1 - FloorToInt(pixel.y)));
}

int ColorDistance(std::uint32_t a, std::uint32_t b) {
    // Each channel becomes an int before the subtraction, since an unsigned difference would wrap:
    // 0x10 against 0x13 gives 3.
    const auto channel = [&](int shift) { return std::abs(int(a >> shift & 255) - int(b >> shift & 255)); };
    return std::max({channel(0), channel(8), channel(16)});
}

int CountDifferences(const Pixels& a, const Pixels& b, int tolerance) {
    int count = 0;
    // Both frames must have the same size, as the index runs over the first one's pixels.
    for (std::size_t i = 0; i < a.data.size(); ++i)
        count += ColorDistance(ToRgb(a.data[i]), ToRgb(b.data[i])) > tolerance;
    return count;
}
