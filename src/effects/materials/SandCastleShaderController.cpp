/*
 * Sends one clip height to a main renderer and a list of secondary ones. The height comes from
 * SetYPosition, from a tween that calls it on each step, or from a direct change to the field,
 * which OnUpdate notices.
 */
#include "effects/materials/SandCastleShaderController.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "framework/tween/Tween.h"

using namespace engine;

ENGINE_TYPE(SandCastleShaderController);

void SandCastleShaderController::Describe(Schema<SandCastleShaderController>& schema) {
    schema.Field("secondaryRenderers", &SandCastleShaderController::secondaryRenderers)
        .Field("yCastleAmount", &SandCastleShaderController::yCastleAmount)
        .Action("SetYPosition", &SandCastleShaderController::SetYPosition)
        .Action(
            "AnimateCastle", +[](SandCastleShaderController& self, float time) { self.AnimateCastle(time, 0.0f); });
}

void SandCastleShaderController::OnUpdate() {
    // Both values begin at 0, so an untouched height of 0 is not written from here. m_lastYCastle
    // is updated only below, after a renderer was found; until then each update tries again and
    // logs the error.
    if (yCastleAmount == m_lastYCastle) return;
    if (!Get<Renderer>()) return Log::Error("No sprite renderer found for sandcastle");
    UpdateYPosition();
    m_lastYCastle = yCastleAmount;
}

void SandCastleShaderController::SetYPosition(float y) {
    yCastleAmount = y;
    UpdateYPosition();
}

void SandCastleShaderController::AnimateCastle(float time, float delay, Callback<> onComplete) {
    Log::Info("Debug", "ANIMATING");
    Log::Info("Debug", "delay: {}", delay);
    // Runs from 0 to 1 whatever yCastleAmount holds at the time.
    const TweenHandle rise = Tweens::Value(this, 0.0f, 1.0f, time, [this](float y) { SetYPosition(y); });
    PW::Tween::Launch(rise.SetDelay(delay), std::move(onComplete));
}

void SandCastleShaderController::UpdateYPosition() {
    Renderer* main = Get<Renderer>();
    // Without a main renderer the secondary ones are not updated either.
    if (!main) return;
    main->Values().SetFloat("_YClip", yCastleAmount);
    for (Renderer* secondary : secondaryRenderers) {
        if (secondary) secondary->Values().SetFloat("_YClip", yCastleAmount);
    }
}
