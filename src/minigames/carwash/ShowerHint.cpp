#include "minigames/carwash/ShowerHint.h"

#include <optional>

#include "engine/core/Core.h"
#include "engine/math/Bounds.h"
#include "minigames/carwash/LavamaticSceneController.h"
#include "minigames/carwash/Rollcleaner.h"
#include "minigames/carwash/ShowerController.h"
#include "minigames/carwash/SoapBubble.h"
#include "truck/touch/BVTouchInfo.h"
#include "ui/hints/TutorialControllerBase.h"

using namespace engine;
using State = SL::LavamaticSceneController::LavomaticState;

ENGINE_TYPE(SL::ShowerHint);

namespace SL {

void ShowerHint::Describe(Schema<ShowerHint>& schema) {
    schema.Field("hint", &ShowerHint::hint)
        .Field("sceneController", &ShowerHint::sceneController)
        .Field("firstDelay", &ShowerHint::firstDelay)
        .Field("shortestSweep", &ShowerHint::shortestSweep);
}

void ShowerHint::OnStart() {
    if (!sceneController) sceneController = FindFirst<LavamaticSceneController>();
    if (!hint || !sceneController) {
        Log::Error("{} needs a hint and a car wash", Name());
        SetEnabled(false);
    }
}

void ShowerHint::OnUpdate() {
    if (!hint || !sceneController) return;
    if (sceneController->lavomatic != State::showering) m_hasShown = false;
    if (!IsShowerWaiting() || !AimAtDryBubbles()) {
        if (hint->updating) hint->StopTutorial();
        return;
    }
    if (hint->updating) return;
    // Right away for a vehicle that has just been soaped; after a child's pause once the shower has been used.
    hint->StartTutorial(!m_hasShown, firstDelay);
    m_hasShown = true;
}

bool ShowerHint::IsShowerWaiting() const {
    const ShowerController* shower = sceneController->shower;
    return sceneController->lavomatic == State::showering && shower && shower->canUseTool &&
           !Interfaces::BVTouchInfo::GetCurrentInfo(shower);
}

// Along the top of the foam, from its left end to its right: the rain falls towards the finger and on beyond it, so
// that it reaches all that lies below the sweep. The hand fades as it nears its goal, so the goal lies that much
// beyond the foam, and the hand is seen over all of it.
bool ShowerHint::AimAtDryBubbles() {
    const Rollcleaner* roller = sceneController->rollCleaner;
    if (!roller) return false;
    std::optional<Area> foam;
    for (const Ref<SoapBubble>& bubble : roller->visibleBubbles) {
        if (!bubble || bubble->Cleaning()) continue;
        const Vec2 point = bubble->GetTransform().Position2D();
        if (!foam) foam = Area{point, point};
        foam->Include(point);
    }
    if (!foam) return false;
    const float middle = foam->Center().x;
    const float halfWidth = std::max(foam->Size().x, shortestSweep) / 2.0f;
    const float fading = hint->minMaxDistForAlphaColor.y;
    hint->SetFromAndToPositions({middle - halfWidth, foam->max.y, 0.0f},
                                {middle + halfWidth + fading, foam->max.y, 0.0f});
    return true;
}

}  // namespace SL
