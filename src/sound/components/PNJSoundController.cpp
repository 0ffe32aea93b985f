/*
 * Watches for the companion's collider to come on screen, then plays its greeting once after a
 * delay. OnStart fetches the collider that OnUpdate tests.
 */
#include "sound/components/PNJSoundController.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "framework/functions/ScreenInfo.h"
#include "sound/SoundManager.h"
#include "world/companion/PNJManagerStonelay.h"

using namespace engine;

ENGINE_TYPE(SL::PNJSoundController);

namespace SL {
namespace {

constexpr float kGreetingDelay = 1.0f;

}  // namespace

void PNJSoundController::Describe(Schema<PNJSoundController>& schema) {
    schema.Field("isInEnding", &PNJSoundController::isInEnding);
}

void PNJSoundController::OnStart() {
    m_collider2D = Get<Collider>();
}

void PNJSoundController::OnUpdate() {
    if (m_enterSounPlayed || !m_collider2D || !PW::Functions::ScreenInfo::IsInsideScreen(*m_collider2D)) return;
    // Set before the delay begins, or each further update on screen would schedule another
    // greeting.
    m_enterSounPlayed = true;
    After(kGreetingDelay, &PNJSoundController::PlayOnEnterScreenSound);
}

void PNJSoundController::PlayOnEnterScreenSound() {
    // Looked up when the sound is due, not when it was scheduled, so the companion current at that
    // moment speaks. Without one nothing plays.
    const PNJ_Stonelay* companion = PNJManagerStonelay::CurrentInfo();
    if (companion)
        PW::SoundManager::PlaySound(isInEnding ? companion->onEndingEnterSound : companion->onEnterScreenSound);
}

}  // namespace SL
