#include "minigames/carwash/WashRules.h"

#include "framework/functions/ScreenInfo.h"
#include "framework/scenes/ScenesManager.h"

namespace SL::WashRules {

bool AllowInteraction(engine::Vec3 touchPos) {
    constexpr engine::Vec2 kCorner{10.0f, 85.0f};
    const engine::Vec3 percent = PW::Functions::ScreenInfo::GetScreenPositionInPorcentage(touchPos);
    return percent.x >= kCorner.x || percent.y <= kCorner.y;
}

bool IsInView() {
    const auto* scenes = PW::ScenesManager::Instance();
    return scenes && !scenes->IsFading();
}

}  // namespace SL::WashRules
