/*
 * Drives a button that is pressed in the world rather than on a canvas. A touch stops the pulse
 * and shows the pressed picture; lifting the finger elsewhere restores the picture and the pulse,
 * while lifting it on the button starts the truck's transformation and slides the button away.
 */
#include "menus/garage/SecondMenuButton.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "menus/buttons/FingerOver.h"
#include "menus/garage/SecondMenuCarSelector.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;

ENGINE_TYPE(SL::SecondMenuButton);

namespace SL {
namespace {

constexpr float kPulseSeconds = 0.5f;
constexpr float kSettleDelay = 0.05f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kSlideDelay = 0.7f;
constexpr float kSlideSeconds = 2.0f;
constexpr float kOffScreenPercent = 125.0f;

}  // namespace

void SecondMenuButton::Describe(Schema<SecondMenuButton>& schema) {
    schema.Field("buttonActive", &SecondMenuButton::buttonActive)
        .Field("buttonPressed", &SecondMenuButton::buttonPressed)
        .Field("scaleBeepMultiplier", &SecondMenuButton::scaleBeepMultiplier)
        .Action("SetIsInteractable", &SecondMenuButton::SetIsInteractable)
        .Action("CancelTween", &SecondMenuButton::CancelTween);
}

// The scale found here is the resting scale for every later pulse and reset. The selector may be a
// parent or anywhere in the scene, but the placer must be a parent.
void SecondMenuButton::OnStart() {
    m_startScale = GetTransform().LocalScale();
    m_selector = GetInParents<SecondMenuCarSelector>();
    if (!m_selector) m_selector = FindFirst<SecondMenuCarSelector>();
    m_placer = GetInParents<PlaceObjectInScreenSpaceSL>();
    isInteractable = false;
}

void SecondMenuButton::OnTouchBegan() {
    m_pulse.Kill();
    // Killing the pulse can leave the scale halfway, so it is set back at once.
    GetTransform().SetLocalScale(m_startScale);
    Show(buttonPressed);
}

void SecondMenuButton::OnTouchEnded() {
    if (!IsFingerOver(*this, Get<Collider>())) {
        Show(buttonActive);
        return Pulse();
    }
    if (m_selector) m_selector->LiftGrumo();
    SlideAway();
}

void SecondMenuButton::CancelTween() {
    m_pulse.Kill();
    Tweens::Scale(GetTransform(), m_startScale, kSettleSeconds).SetDelay(kSettleDelay).SetEase(Ease::Linear);
}

void SecondMenuButton::Show(const AssetRef<Picture>& picture) {
    if (auto* renderer = Get<SpriteRenderer>()) renderer->SetSprite(picture);
}

void SecondMenuButton::Pulse() {
    // A resting scale of 2 swells to 2.2 by default. The handle is kept so that a touch can end
    // the pulse.
    m_pulse = Tweens::Scale(GetTransform(), scaleBeepMultiplier * m_startScale, kPulseSeconds)
                  .SetEase(Ease::InOutSine)
                  .SetPingPong();
}

// Moves from the present percentage to 125, from 0.7 to 2.7 seconds after the release. Without a
// placer the button stays where it is.
void SecondMenuButton::SlideAway() {
    if (!m_placer) return;
    const auto place = [placer = m_placer](float percent) { placer->SetXPosition(percent); };
    Tweens::Value(m_placer, m_placer->GetXPosition(), kOffScreenPercent, kSlideSeconds, place)
        .SetDelay(kSlideDelay)
        .SetEase(Ease::OutSine);
}

}  // namespace SL
