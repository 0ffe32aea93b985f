/*
 * Animates an object through its arrival, its reactions and its departure, and reports the end of
 * the round. The two drives are tweens whose handles go back to the caller; the second ends by
 * handing control to the controller and destroying the object. In between, EnjoyNowAndThen rolls
 * for a sound and a wriggle, each behind a flag of its own that keeps it from overlapping itself.
 */
#include "minigames/carwash2/LavamaticObjectToCleanV2.h"

#include "assets/analytics/AppAnalyticsManager.h"
#include "effects/characters/CarCharacterAnimation.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "minigames/carwash2/LavamaticMinigameControllerV2.h"

using namespace engine;

ENGINE_TYPE(LavamaticObjectToCleanV2);

namespace {

constexpr char kLayerName[] = "player";

constexpr float kDriveTime = 1.0f;
constexpr float kArrivalWheelTurn = 460.0f;
constexpr float kLeavingWheelTurn = 500.0f;
constexpr float kGreetingDelay = 0.5f;
constexpr float kJumpHeight = 1.5f;
constexpr int kJumps = 2;
constexpr float kJumpTime = 1.0f;

constexpr float kReactionPeriod = 0.5f;
constexpr int kGigglePercent = 20;
constexpr float kLongestGiggleDelay = 0.1f;
constexpr float kGigglePause = 1.0f;
constexpr int kWrigglePercent = 40;
constexpr float kWriggleTime = 0.5f;
constexpr float kWriggleScale = 0.25f;
constexpr float kWriggleAngle = 4.0f;

}  // namespace

void LavamaticObjectToCleanV2::Describe(Schema<LavamaticObjectToCleanV2>& schema) {
    schema.Field("collider2d", &LavamaticObjectToCleanV2::collider2d)
        .Field("cleanedParticles", &LavamaticObjectToCleanV2::cleanedParticles)
        .Field("dirtRenderers", &LavamaticObjectToCleanV2::dirtRenderers);
}

void LavamaticObjectToCleanV2::OnWake() {
    m_carCharacter = Get<CarCharacterAnimation>();
}

void LavamaticObjectToCleanV2::OnStart() {
    if (cleanedParticles) cleanedParticles->Stop();

    const std::optional<int> layer = Layers::Find(kLayerName);
    // Without the layer the object is still washed, but object and collider stay on the layers
    // they had.
    if (!layer) return Log::Info("Minigames", "There is no layer \"{}\": {} stays on its own", kLayerName, Name());
    GetObject().SetLayer(*layer);
    // The collider may sit on another object, which setting the layer above need not reach.
    if (collider2d) collider2d->GetObject().SetLayer(*layer);
}

TweenHandle LavamaticObjectToCleanV2::PlayStartAnimation(Vec3 toPosition) {
    if (m_carCharacter) {
        // Lasts as long as the move below, so the wheels come to rest as the object does.
        m_carCharacter->TweenWheels(kDriveTime, kArrivalWheelTurn, Ease::OutQuad, 0.0f, false);
        m_carCharacter->eventStartedSound.Play(kGreetingDelay);
    }
    return Tweens::Move(GetTransform(), toPosition, kDriveTime).SetEase(Ease::OutQuart);
}

TweenHandle LavamaticObjectToCleanV2::PlayEndingAnimation(LavamaticMinigameControllerV2& controller, Vec3 toPosition) {
    // Kept for DestroyAndSetNewGameToController, which runs when the drive is over and takes no
    // arguments.
    m_controller = &controller;
    if (cleanedParticles) cleanedParticles->Play();
    // Jumps to its own position, that is, on the spot, so the drive afterwards starts from where
    // it stood.
    Tweens::Jump(GetTransform(), GetTransform().Position(), kJumpHeight, kJumps, kJumpTime);
    if (m_carCharacter) {
        m_carCharacter->TweenWheels(kDriveTime, kLeavingWheelTurn, Ease::InQuad, kJumpTime, false);
        m_carCharacter->endEventSound.Play();
    }
    // The move and the wheels both wait out the one second of jumping, so the two tweens don't
    // fight over the position. The whole ending takes two seconds.
    return Tweens::Move(GetTransform(), toPosition, kDriveTime)
        .SetEase(Ease::InSine)
        .SetDelay(kJumpTime)
        .OnComplete({this, &LavamaticObjectToCleanV2::DestroyAndSetNewGameToController});
}

void LavamaticObjectToCleanV2::DestroyAndSetNewGameToController() {
    PW::AppAnalyticsManager::SendEvent_ActionCompleteCurrentWithTime();
    PW::AppAnalyticsManager::SendEvent_LevelComplete();
    // Lets the controller choose the next object on its following update. The object destroys
    // itself last, once it no longer needs its members.
    if (m_controller) m_controller->currentState = LavamaticMinigameControllerV2::State::instantiate;
    GetObject().Destroy();
}

// The timer belongs to the caller, who has to advance it; here it is only tested and reset. At
// more than half a second both rolls are made, independently of each other, so a sound can come
// without a wriggle.
void LavamaticObjectToCleanV2::EnjoyNowAndThen(float& timer) {
    if (timer <= kReactionPeriod) return;
    timer = 0.0f;
    PlayGoodFeedbackSound(kGigglePercent, Random::Range(0.0f, kLongestGiggleDelay));
    PlayHappyAnimation(kWrigglePercent, 0.0f);
}

void LavamaticObjectToCleanV2::PlayGoodFeedbackSound(int probabilityInPercentage, float delay) {
    // The roll runs from 0 to 99, so a probability of 20 passes for 0 to 19, while 0 never passes
    // and 100 always does.
    if (!m_goodFeedbackSoundAllowed || Random::Range(0, 100) >= probabilityInPercentage) return;
    m_goodFeedbackSoundAllowed = false;
    if (m_carCharacter) m_carCharacter->goodFeedbackSound.Play(delay);
    // The pause counts from the roll and not from the end of the sound. It outlasts one reaction
    // period, so rolls made in the meantime are dropped, not saved up.
    After(kGigglePause, [this] { m_goodFeedbackSoundAllowed = true; });
}

void LavamaticObjectToCleanV2::PlayHappyAnimation(int probabilityInPercentage, float delay) {
    if (!m_animAllowed || Random::Range(0, 101) >= probabilityInPercentage) return;
    // Closed before the shakes begin, so calls during a wriggle or its delay do nothing.
    m_animAllowed = false;
    Tweens::ShakeScale(GetTransform(), kWriggleScale, kWriggleTime, {.vibrato = 4, .randomness = 50.0f})
        .SetDelay(delay)
        .OnKill({this, &LavamaticObjectToCleanV2::AllowAnim});
    Tweens::ShakeRotation(GetTransform(), kWriggleAngle, kWriggleTime, {.vibrato = 2, .randomness = 40.0f})
        .SetDelay(delay);
}
