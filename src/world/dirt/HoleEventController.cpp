/*
 * Keeps the fill of a hole in `effect` and ends the event when it is full. ResetHoleEffect empties
 * the hole and starts the clock when the truck's body enters, and AddMud raises the fill with a
 * tween for each lump. OnUpdate shows the value and fills the rest by itself once patience runs
 * out. Every ending goes through FinishEvent, which acts once, sends the companion off and invokes
 * onFinished.
 */
#include "world/dirt/HoleEventController.h"

#include "effects/materials/FillTextureShaderController.h"
#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/Terrain.h"
#include "framework/constants/Layers.h"
#include "framework/tween/Tween.h"
#include "world/companion/PNJMoveTrigger.h"
#include "world/dirt/Mud.h"

using namespace engine;

ENGINE_TYPE(SL::HoleEventController);
ENGINE_TYPE(SL::ResetHoleEffect);

namespace SL {
namespace {

constexpr float kLateStartDelay = 0.5f;
constexpr float kHillZ = 5.0f;
constexpr float kPatience = 10.0f;
constexpr float kAutoFillTime = 1.0f;

}  // namespace

void HoleEventController::Describe(Schema<HoleEventController>& schema) {
    using Hole = HoleEventController;
    schema.Field("fillHoleController", &Hole::fillHoleController)
        .Field("goingUpTextTransform", &Hole::goingUpTextTransform)
        .Field("minMaxLocalPosGoingUp", &Hole::minMaxLocalPosGoingUp)
        .Field("colline", &Hole::colline)
        .Field("groundRenderers", &Hole::groundRenderers)
        .Field("movePNJ", &Hole::movePNJ)
        .Field("onFinished", &Hole::onFinished)
        .Field("effect", &Hole::effect)
        .Field("sumEffect", &Hole::sumEffect)
        .Field("sumTime", &Hole::sumTime)
        .Action("AddMud", &Hole::AddMud)
        .Action("FinishEvent", &Hole::FinishEvent);
}

void HoleEventController::OnStart() {
    After(kLateStartDelay, &HoleEventController::LateStart);
}

void HoleEventController::LateStart() {
    m_autoFinishTimer = 0.0f;
    if (colline) colline->GetTransform().SetLocalPosition(WithZ(colline->GetTransform().LocalPosition(), kHillZ));

    const std::optional<Color> color = GroundColor();
    // The hill has been placed by now; without game data only the colouring is skipped.
    if (!color) return;
    if (auto* fill = fillHoleController ? fillHoleController->Get<Renderer>() : nullptr) {
        fill->Values().SetColor("_Color2", *color);
    }
    for (Renderer* renderer : groundRenderers) {
        if (renderer) renderer->SetColor(*color);
    }
}

void HoleEventController::OnUpdate() {
    // A tween may aim past the end, for instance from 0.995 to 1.005, so the value is limited
    // before it is shown or compared.
    effect = Clamp01(effect);
    if (m_isFinished) return;
    // Counts from the first entry of the truck, and lumps do not set it back.
    if (startEvent) m_autoFinishTimer += Time::Delta();
    // The flag keeps the tween from being launched anew on each later frame.
    if (m_autoFinishTimer > kPatience && !m_isFillingItself) {
        AutoFinishEvent({this, &HoleEventController::FinishEvent});
    }
    ShowFill();
    if (effect >= 1.0f) FinishEvent();
}

void HoleEventController::ShowFill() const {
    if (fillHoleController) fillHoleController->cutoff = effect;
    if (!goingUpTextTransform) return;
    // With limits of -2 and 1, half a fill puts the text at -0.5.
    const float height = Lerp(minMaxLocalPosGoingUp.x, minMaxLocalPosGoingUp.y, effect);
    goingUpTextTransform->SetLocalPosition2D({goingUpTextTransform->LocalPosition().x, height});
}

void HoleEventController::AddMud() {
    // A late lump would otherwise replace the tween that is completing the fill.
    if (m_isFillingItself) return;
    // Aims from the current value, not from the last goal. If a lump arrives when the fill is at
    // 0.104 on its way to 0.11, the new goal is 0.114.
    PW::Tween::Launch(Tweens::Field(this, effect, effect + sumEffect, sumTime).SetEase(Ease::InSine));
}

void HoleEventController::AutoFinishEvent(Callback<> callback) {
    m_isFillingItself = true;
    // The registry would run the completion at once on behalf of a lump's tween that this one replaces.
    PW::Tween::CancelTween(GetObject(), TweenKind::Value);
    PW::Tween::Launch(Tweens::Field(this, effect, 1.0f, kAutoFillTime).SetEase(Ease::InOutSine), callback);
}

void HoleEventController::FinishEvent() {
    // The full value in OnUpdate and the end of the automatic tween can both lead here, and only
    // the first may have an effect.
    if (std::exchange(m_isFinished, true)) return;
    // The call can come while the hole is partly filled. OnUpdate draws nothing more once the
    // event is finished, so the full state has to be shown here.
    effect = 1.0f;
    ShowFill();
    if (movePNJ) movePNJ->TriggerMove();
    onFinished.Invoke();
}

void ResetHoleEffect::Describe(Schema<ResetHoleEffect>& schema) {
    schema.Field("holeEvent", &ResetHoleEffect::holeEvent);
}

void ResetHoleEffect::OnTriggerEnter(Collider& other) {
    // The layer test leaves out the truck's other parts, which would otherwise empty the hole as
    // they pass.
    if (!holeEvent || other.Layer() != Constants::Layers::CarBody || !IsPartOfTruck(other)) return;
    holeEvent->effect = 0.0f;
    holeEvent->startEvent = true;
}

}  // namespace SL
