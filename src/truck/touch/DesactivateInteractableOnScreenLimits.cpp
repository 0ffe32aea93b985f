/*
 * Tells whether a world position lies outside a horizontal band of the screen, and keeps the
 * answer.
 */
#include "truck/touch/DesactivateInteractableOnScreenLimits.h"

#include "engine/core/Core.h"
#include "framework/functions/ScreenInfo.h"

using namespace engine;

ENGINE_TYPE(SL::DesactivateInteractableOnScreenLimits);

namespace SL {

void DesactivateInteractableOnScreenLimits::Describe(Schema<DesactivateInteractableOnScreenLimits>& schema) {
    schema.Field("minXPos", &DesactivateInteractableOnScreenLimits::minXPos)
        .Field("maxXPos", &DesactivateInteractableOnScreenLimits::maxXPos);
}

bool DesactivateInteractableOnScreenLimits::IsOutsideScope(Vec3 touchPos) {
    const float percent = PW::Functions::ScreenInfo::GetXScreenPositionInPorcentage(touchPos);
    // With the default limits, 50 percent is inside, while exactly 30 or exactly 70 is outside.
    isOutsideScope = percent <= minXPos || percent >= maxXPos;
    return isOutsideScope;
}

}  // namespace SL
