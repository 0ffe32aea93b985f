#include "app/Launch.h"

#include <sstream>

#include "engine/content/Settings.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace app {

std::optional<glm::ivec2> ParseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    glm::ivec2 size;
    char cross = 0;
    std::istringstream stream(text);
    const bool isWellFormed = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
    return isWellFormed && size == glm::clamp(size, 1, kLongestSide) ? std::optional(size) : std::nullopt;
}

bool Launch(const std::string& firstScene) {
    if (!firstScene.empty()) {
        if (!Scenes::Exists(firstScene)) {
            Log::Error("There is no scene '{}'", firstScene);
            return false;
        }
        Settings::Set("firstScene", firstScene);
    }
    return Scenes::Load("ScenesManager") != nullptr;
}

}  // namespace app
