/*
 * Runs a bubble's wet clock and shares its end with the roller that owns it. Dissolve advances the
 * clock and, past the first delay, enters the bubble in the roller's list of shrinking bubbles;
 * the roller's update then calls Shrink on it. SetCleaning restarts the clock and takes the bubble
 * off that list. Until SetRollCleaner has named an owner, the clock runs but the bubble does not
 * dissolve.
 */
#include "minigames/carwash/SoapBubble.h"

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/carwash/WashRoller.h"

using namespace engine;

namespace SL {

void SoapBubble::Describe(Schema<SoapBubble>& schema) {
    schema.Field("showerColliderMask", &SoapBubble::showerColliderMask)
        .Field("randomMinMaxTimeToClean", &SoapBubble::randomMinMaxTimeToClean)
        .Field("reduceBubbleSpeed", &SoapBubble::reduceBubbleSpeed)
        .Field("goDownDeltaVel", &SoapBubble::goDownDeltaVel)
        .Field("timeToDisappear", &SoapBubble::timeToDisappear);
}

void SoapBubble::OnWake() {
    m_image = Get<SpriteRenderer>();
    // Read before any shrinking, since ResetToInitialState goes back to this scale.
    m_initialScale = GetTransform().LocalScale();
    DrawCleaningTime();
    Show(false);
}

void SoapBubble::SetRollCleaner(WashRoller& owner) {
    m_rollCleaner = &owner;
}

void SoapBubble::Show(bool isShown) {
    if (m_image) m_image->SetEnabled(isShown);
}

void SoapBubble::SetCleaning(bool isCleaning) {
    m_cleaning = isCleaning;
    m_wetTime = 0.0f;
    // The flag mirrors membership of the roller's list, so the list is searched only when the
    // bubble is in it.
    if (std::exchange(m_isShrinking, false) && m_rollCleaner) m_rollCleaner->RemoveAnimatedBubble(*this);
}

void SoapBubble::ResetToInitialState() {
    m_autoClean = false;
    SetCleaning(false);
    GetTransform().SetLocalScale(m_initialScale);
}

void SoapBubble::DrawCleaningTime() {
    m_maxTime = Random::Range(randomMinMaxTimeToClean);
}

bool SoapBubble::IsTouchingWater(float reach) const {
    return Physics::OverlapCircle(GetTransform().Position2D(), reach, showerColliderMask) != nullptr;
}

bool SoapBubble::Dissolve() {
    m_wetTime += Time::Delta();
    if (!m_rollCleaner || m_wetTime <= timeToDisappear) return false;
    // Entered once per wetting; a second entry would shrink it twice a frame.
    if (!std::exchange(m_isShrinking, true)) m_rollCleaner->AddBubbleToAnimate(*this);
    // With timeToDisappear at 0.2 and a drawn time of 2, it shrinks from 0.2 to 2.2 seconds and
    // then goes.
    if (m_wetTime < timeToDisappear + m_maxTime) return false;

    m_rollCleaner->RemoveVisibleBubble(*this);
    return true;
}

void SoapBubble::Shrink(float seconds) {
    constexpr Vec2 kSmallest{0.001f};
    Transform& transform = GetTransform();
    const Vec3 scale = transform.LocalScale();
    // Width and height stop at 0.001, so a long drawn time can't turn the scale negative and
    // mirror the sprite. Depth is kept.
    transform.SetLocalScale(WithZ(glm::max(Vec2(scale) - reduceBubbleSpeed * seconds, kSmallest), scale.z));
    transform.Translate({0.0f, -goDownDeltaVel * seconds, 0.0f});
}

}  // namespace SL
