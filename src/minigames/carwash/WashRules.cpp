/*
 * Converts a touch to percentages of the screen and tests it against one corner.
 */
#include "minigames/carwash/WashRules.h"

#include "framework/functions/ScreenInfo.h"

namespace SL::WashRules {

bool AllowInteraction(engine::Vec3 touchPos) {
    constexpr engine::Vec2 kCorner{10.0f, 85.0f};
    const engine::Vec3 percent = PW::Functions::ScreenInfo::GetScreenPositionInPorcentage(touchPos);
    // Either test alone lets a touch through: (5, 90) is refused, while (10, 90) and (5, 85) pass.
    return percent.x >= kCorner.x || percent.y <= kCorner.y;
}

}  // namespace SL::WashRules
