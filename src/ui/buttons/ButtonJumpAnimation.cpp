#include "ui/buttons/ButtonJumpAnimation.h"

#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/scenes/ScenesManager.h"
#include "ui/UiTools.h"

using namespace engine;

ENGINE_TYPE(ButtonJumpAnimation);

namespace {

struct Squash {
    Vec2 scale;
    float units;
    Ease ease;
};

const Squash kSquashes[] = {
    {{1.14f, 0.7f}, 0.75f, Ease::InSine},  {{0.8f, 1.23f}, 1.0f, Ease::InOutSine}, {{1.2f, 0.8f}, 1.1f, Ease::InSine},
    {{0.9f, 1.1f}, 0.7f, Ease::InOutSine}, {{1.0f, 1.0f}, 0.5f, Ease::OutSine},
};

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
    const float size = target.LocalScale().x;
    const TweenHandle sequence = Tweens::Sequence(target);
    for (const auto& [scale, units, ease] : kSquashes) {
        sequence.Append(Tweens::Scale(target, Vec3(scale, 1.0f) * size, units * animationUnit).SetEase(ease));
    }
    if (!jump) return sequence;
    const TweenHandle hop = Tweens::Jump(target, target.Position(), jumpForce, 1, 2.0f * animationUnit);
    return sequence.Insert(0.7f * animationUnit, hop.SetEase(Ease::InOutSine));
}

void ButtonJumpAnimation::DOPlaySequence() {
    const auto* scenes = PW::ScenesManager::Instance();
    if (!target || m_sequence.IsPlaying() || (dontTweenIfLoadingScene && scenes && scenes->IsFadingOut())) return;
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
