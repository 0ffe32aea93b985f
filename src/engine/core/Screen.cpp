#include "engine/core/Screen.h"

#include "engine/core/Service.h"

namespace engine::Screen {
namespace {

struct Surface {
    glm::ivec2 size{1280, 720};
    Signal<> onResized;
};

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
Signal<>& OnResized() {
    return Service<Surface>().onResized;
}

void Resize(int width, int height) {
    const glm::ivec2 size(std::max(width, 1), std::max(height, 1));
    if (size == Service<Surface>().size) return;
    Service<Surface>().size = size;
    OnResized().Invoke();
}

}  // namespace engine::Screen
