/*
 * Readies one sign of the second menu and moves it down, up and in a pulse. Init has to run first:
 * it fills the empty references from the panel and records the height that Rise returns to. Sink
 * and Rise share MoveTo, and the pulse is left to the BeepScale found on the panel.
 */
#include "menus/garage/PanelSelector.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/functions/ComponentUtility.h"
#include "framework/tween/BeepScale.h"
#include "framework/tween/Tween.h"

using namespace engine;

namespace SL {
namespace {

// A local height, not a distance: a sign resting at 1 travels 7 units, one resting at -2 only 4.
constexpr float kSunkenY = -6.0f;

}  // namespace

void PanelSelector::Describe(Schema<PanelSelector>& schema) {
    schema.Field("panel", &PanelSelector::panel)
        .Field("carID", &PanelSelector::carID)
        .Field("carAssigned", &PanelSelector::carAssigned)
        .Field("carStartPos", &PanelSelector::carStartPos)
        .Field("sprite", &PanelSelector::sprite)
        .Field("rend", &PanelSelector::rend)
        .Field("col", &PanelSelector::col)
        .Field("post", &PanelSelector::post)
        .Field("animator", &PanelSelector::animator);
}

// Call it while the sign is at rest. After a Sink it would record -6 as the resting height, and
// Rise would no longer bring the sign up.
void PanelSelector::Init() {
    if (!panel) return Log::Error("Please assign panel to panelselector");
    if (!col) col = panel->Get<Collider>();
    if (!rend) rend = panel->Get<SpriteRenderer>();
    if (!animator) animator = PW::Functions::ComponentUtility::GetComponentInAll<BeepScale>(*panel);
    // Searched below the renderer, so rend must be settled first.
    if (!post && rend) post = rend->GetTransform().Find("Post");
    startLocalPosition = panel->GetTransform().LocalPosition();

    if (col) col->SetEnabled(true);
    if (rend && sprite) rend->SetSprite(sprite);
    if (!animator) return;
    animator->animateOnStart = false;
    animator->SetStartingScale();
    animator->Tween();
}

void PanelSelector::Sink(float seconds) const {
    MoveTo(kSunkenY, seconds);
}

void PanelSelector::Rise(float seconds) const {
    MoveTo(startLocalPosition.y, seconds);
}

void PanelSelector::MoveTo(float localY, float seconds) const {
    PW::Tween::Launch(Tweens::LocalMoveY(panel, localY, seconds).SetEase(Ease::InOutSine));
    PW::Tween::Launch(Tweens::LocalMoveY(post, localY, seconds).SetEase(Ease::InOutSine));
}

// Cancels first, so that two pulses never run on one sign.
void PanelSelector::RestartPulse() const {
    StopPulse();
    if (animator) animator->Tween();
}

void PanelSelector::StopPulse() const {
    if (animator) animator->CancelTween();
}

}  // namespace SL
