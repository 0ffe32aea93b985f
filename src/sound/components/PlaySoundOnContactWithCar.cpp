/*
 * Plays a random sound when the truck hits this object, with an optional remark from the
 * companion. Each collision passes through OnCollisionEnter, which drops other objects and
 * contacts that come too soon after the last one, before Play makes the sounds. The time of the
 * last contact serves both the first-touch rule and the quiet time.
 */
#include "sound/components/PlaySoundOnContactWithCar.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/constants/Layers.h"
#include "framework/data/DataStonelay.h"
#include "sound/SoundManager.h"
#include "world/companion/PNJManagerStonelay.h"

using namespace engine;

ENGINE_TYPE(SL::PlaySoundOnContactWithCar);

namespace SL {
namespace {

/// Contacts closer together than this are one long scrape, which sounds only at its start.
constexpr float kQuietSecondsBetweenContacts = 0.75f;
// Lets the bump be heard before the companion speaks.
constexpr float kCompanionDelay = 0.8f;
/// The blade, the arms and the drill.
constexpr LayerMask kToolLayers =
    Constants::Layers::MainCarMask | Constants::Layers::NoCarColMask | Constants::Layers::ToolMask;

}  // namespace

void PlaySoundOnContactWithCar::Describe(Schema<PlaySoundOnContactWithCar>& schema) {
    schema.Field("onlyFirstTouch", &PlaySoundOnContactWithCar::onlyFirstTouch)
        .Field("contactWithTool", &PlaySoundOnContactWithCar::contactWithTool)
        .Field("playEventPNJSound", &PlaySoundOnContactWithCar::playEventPNJSound)
        .Field("soundNames", &PlaySoundOnContactWithCar::soundNames);
}

void PlaySoundOnContactWithCar::OnCollisionEnter(const Collision& collision) {
    // Contacts with anything but the truck leave no time behind, so they don't use up the first
    // touch.
    if ((onlyFirstTouch && m_lastContactTime) || !IsTruck(collision.other)) return;
    if (!m_lastContactTime || Time::Now() - *m_lastContactTime >= kQuietSecondsBetweenContacts) Play();
    // Renewed by silent contacts too, so a scrape keeps extending the quiet. With contacts at 0,
    // 0.5, 1.0 and 1.8 seconds, only the first and the last sound, as just the last comes at least
    // 0.75 after its predecessor.
    m_lastContactTime = Time::Now();
}

bool PlaySoundOnContactWithCar::IsTruck(const Collider& collider) const {
    const bool isTool = kToolLayers.Contains(collider.GetObject().Layer());
    // The player's collider counts in any case, the tool layers only when contactWithTool is set.
    return Managers::DataStonelay::PlayerIsCollider(collider) || (contactWithTool && isTool);
}

void PlaySoundOnContactWithCar::Play() const {
    const PNJ_Stonelay* companion = PNJManagerStonelay::CurrentInfo();
    // The remark is optional: without a current companion only the bump itself sounds.
    if (playEventPNJSound && companion)
        PW::SoundManager::PlaySoundWithDelay(companion->onEventActionSound, kCompanionDelay);
    PW::SoundManager::PlayRandomSound(soundNames);
}

}  // namespace SL
