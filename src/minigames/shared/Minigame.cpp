/*
 * Offers minigames stateless helpers over the shared managers; without a scenes manager IsInView
 * answers false, and without a touch manager DropLongTouch does nothing.
 */
#include "minigames/shared/Minigame.h"

#include "assets/analytics/AppAnalyticsManager.h"
#include "engine/core/Core.h"
#include "framework/scenes/ScenesManager.h"
#include "ui/touch/TouchManager.h"

using namespace engine;

namespace SL::Minigame {

bool IsInView() {
    const auto* scenes = PW::ScenesManager::Instance();
    return scenes && !scenes->IsFading();
}

void DropLongTouch() {
    if (auto* touches = PW::TouchManager::Instance()) touches->ForceEndLongTouch();
}

void ReportRoundsPlayed(const std::string& levelName, int rounds, float startTime) {
    constexpr float kHundredths = 100.0f;
    // Rounds to hundredths of a second: 12.3456 becomes 1234.56, then 1235, and is sent as 12.35.
    const float duration = Round((Time::Now() - startTime) * kHundredths) / kHundredths;
    PW::AppAnalyticsManager::SendEvent_LevelRoundsPlayed(levelName, rounds, duration);
}

}  // namespace SL::Minigame
