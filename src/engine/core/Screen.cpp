/*
 * Decides which part of the window the game occupies and converts points between the two.
 * FitToWindow and Resize both end in Place, which stores the new layout and then signals a change
 * of size. The other functions read that one stored Surface.
 */
#include "engine/core/Screen.h"

#include "engine/core/Service.h"
#include "engine/math/Bounds.h"

namespace engine::Screen {
namespace {

struct Surface {
    glm::ivec2 window{1280, 720};
    glm::ivec2 origin{0, 0};
    glm::ivec2 size{1280, 720};
    Signal<> onResized;
    Signal<> onRefit;
};

/// The area's size in a drawable of that size: as wide as it, as tall as it, or both.
glm::ivec2 FitArea(glm::ivec2 window) {
    // A 1000x1000 window is too narrow and gives 1000x750; a 3000x1000 one is too wide and gives
    // 2500x1000. The height must not be zero, which the caller ensures.
    const float aspect = static_cast<float>(window.x) / static_cast<float>(window.y);
    if (aspect < kNarrowestAspect) return {window.x, std::max(RoundToInt(window.x / kNarrowestAspect), 1)};
    if (aspect > kWidestAspect) return {std::max(RoundToInt(window.y * kWidestAspect), 1), window.y};
    return window;
}

void Place(glm::ivec2 window, glm::ivec2 size) {
    Surface& surface = Service<Surface>();
    surface.window = window;
    surface.origin = (window - size) / 2;
    // The window and origin are already stored, as they can change alone: going from 3000x1000 to
    // 3100x1000 moves the origin from 250 to 300 but keeps the area, so nobody is signalled.
    if (size == surface.size) return;
    surface.size = size;
    OnResized().Invoke();
    OnRefit().Invoke();
}

}  // namespace

int Width() {
    return Service<Surface>().size.x;
}
int Height() {
    return Service<Surface>().size.y;
}
Vec2 Size() {
    return Service<Surface>().size;
}
float Aspect() {
    return Size().x / Size().y;
}

glm::ivec2 WindowSize() {
    return Service<Surface>().window;
}
glm::ivec2 Origin() {
    return Service<Surface>().origin;
}

Vec2 FromWindow(Vec2 fraction) {
    // The y axis is flipped here. In a 3000x1000 window, (0.5, 0.25) becomes (1500, 750), and less
    // the origin (250, 0) it is (1250, 750).
    const Vec2 fromBottomLeft = Vec2(fraction.x, 1.0f - fraction.y) * Vec2(WindowSize());
    return fromBottomLeft - Vec2(Origin());
}

Vec2 ToWindow(Vec2 pixel) {
    const Vec2 fromBottomLeft = (pixel + Vec2(Origin())) / Vec2(WindowSize());
    return {fromBottomLeft.x, 1.0f - fromBottomLeft.y};
}

bool Contains(Vec2 pixel) {
    return Area{Vec2(0.0f), Size()}.Contains(pixel);
}

Signal<>& OnResized() {
    return Service<Surface>().onResized;
}

Signal<>& OnRefit() {
    return Service<Surface>().onRefit;
}

void FitToWindow(int width, int height) {
    // At least one pixel each way, so that a window of no size does not lead to a division by
    // zero.
    const glm::ivec2 window(std::max(width, 1), std::max(height, 1));
    Place(window, FitArea(window));
}

void Resize(int width, int height) {
    const glm::ivec2 window(std::max(width, 1), std::max(height, 1));
    Place(window, window);
}

}  // namespace engine::Screen
