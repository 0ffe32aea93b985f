/*
 * Plays a squash on a transform when its button is clicked, and can keep the transform pulsing
 * until then. OnStart fills in the missing references, hooks up the click and starts the pulse in
 * m_tweener; DOPlaySequence ends that pulse for good and plays the squash in m_sequence.
 */
#include "ui/buttons/ButtonJumpAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/scenes/ScenesManager.h"
#include "framework/tween/TweenPWExtensions.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(ButtonJumpAnimation);

namespace {

// Seconds for one swing to constantScaleTarget; the way back takes as long again, so a full breath
// is 0.66.
constexpr float kBreathTime = 0.33f;

}  // namespace

void ButtonJumpAnimation::Describe(Schema<ButtonJumpAnimation>& schema) {
    schema.Field("useButton", &ButtonJumpAnimation::useButton)
        .Field("button", &ButtonJumpAnimation::button)
        .Field("target", &ButtonJumpAnimation::target)
        .Field("registerButtonClickedOnStart", &ButtonJumpAnimation::registerButtonClickedOnStart)
        .Field("dontTweenIfLoadingScene", &ButtonJumpAnimation::dontTweenIfLoadingScene)
        .Field("doOnlyScale", &ButtonJumpAnimation::doOnlyScale)
        .Field("jumpForce", &ButtonJumpAnimation::jumpForce)
        .Field("animationUnit", &ButtonJumpAnimation::animationUnit)
        .Field("doConstantScale", &ButtonJumpAnimation::doConstantScale)
        .Field("constantScaleTarget", &ButtonJumpAnimation::constantScaleTarget)
        .Action("DOPlaySequence", &ButtonJumpAnimation::DOPlaySequence);
}

TweenHandle ButtonJumpAnimation::DOPlayJumpSequence(Transform& target, float animationUnit, bool jump,
                                                    float jumpForce) {
    // Only x of the current scale is read, and it serves for all three axes: (1.2, 1, 1) gives a
    // base of 1.2 throughout. Without a jump the force isn't passed on.
    return TweenPWExtensions::SquashSequence(target, Vec3(target.LocalScale().x), animationUnit,
                                             jump ? std::optional(jumpForce) : std::nullopt);
}

void ButtonJumpAnimation::DOPlaySequence() {
    const auto* scenes = PW::ScenesManager::Instance();
    if (!target || m_sequence.IsPlaying() || (dontTweenIfLoadingScene && scenes && scenes->IsFadingOut())) return;
    // Both tweens drive the scale, so the pulse has to end before the squash starts.
    m_tweener.Kill();
    m_sequence = DOPlayJumpSequence(*target, animationUnit, !doOnlyScale, jumpForce);
}

void ButtonJumpAnimation::OnStart() {
    if (useButton && !button) button = Get<Button>();
    if (useButton && registerButtonClickedOnStart)
        UiTools::Listen(button, {this, &ButtonJumpAnimation::DOPlaySequence});
    if (!target) target = &GetTransform();
    if (doConstantScale)
        m_tweener = Tweens::Scale(target, constantScaleTarget, kBreathTime).SetEase(Ease::InOutSine).SetPingPong();
}
