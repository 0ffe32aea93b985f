/*
 * Builds a squash and stretch as a sequence of scale tweens, with an optional jump laid over it.
 * Every length is a multiple of one animation unit, so a single number sets the pace of the whole.
 */
#include "framework/tween/TweenPWExtensions.h"

#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace TweenPWExtensions {
namespace {

constexpr Vec3 s1{1.14f, 0.7f, 1.0f};  // Crouching.
constexpr Vec3 s2{0.8f, 1.23f, 1.0f};  // Taking off.
constexpr Vec3 s3{1.2f, 0.8f, 1.0f};   // Landing.
constexpr Vec3 s4{0.9f, 1.1f, 1.0f};   // Rebounding.

struct Squash {
    Vec3 factor;
    float units;
    Ease ease;
};

// The last factor is 1, which brings the transform back to its rest scale.
constexpr Squash kSquashes[] = {
    {s1, 0.75f, Ease::InSine},   {s2, 1.0f, Ease::InOutSine},       {s3, 1.1f, Ease::InSine},
    {s4, 0.7f, Ease::InOutSine}, {Vec3(1.0f), 0.5f, Ease::OutSine},
};
// The flight lasts from 0.7 to 2.7 units: it starts just before the crouch ends at 0.75, and ends
// within the landing squash, which runs from 1.75 to 2.85.
constexpr float kTakeOffUnits = 0.7f;
constexpr float kFlightUnits = 2.0f;

}  // namespace

TweenHandle SquashSequence(Transform& transform, Vec3 restScale, float animationUnit, std::optional<float> hopHeight) {
    const TweenHandle sequence = Tweens::Sequence(transform);
    for (const auto& [factor, units, ease] : kSquashes) {
        sequence.Append(Tweens::Scale(transform, restScale * factor, units * animationUnit).SetEase(ease));
    }
    if (!hopHeight) return sequence;
    const TweenHandle jump = Tweens::Jump(transform, transform.Position(), *hopHeight, 1, kFlightUnits * animationUnit);
    return sequence.Insert(kTakeOffUnits * animationUnit, jump.SetEase(Ease::InOutSine));
}

TweenHandle DOJumpSequence(Transform* transform, float animationUnit, float jumpForce, bool doOnlyScale) {
    // The present scale becomes the rest scale, so starting in the middle of another squash would
    // make a distorted scale the one to return to.
    if (!transform || Tweens::IsTweening(transform)) return {};
    return SquashSequence(*transform, transform->LocalScale(), animationUnit,
                          doOnlyScale ? std::nullopt : std::optional(jumpForce));
}

TweenHandle DOFade(Renderer* renderer, float targetAlpha, float duration) {
    return Tweens::Fade(renderer, targetAlpha, duration);
}

}  // namespace TweenPWExtensions
