/*
 * Makes the ready-made tweens and finds running ones again. A maker describes its animation as a
 * channel that reads and writes a value, an end and, where the way there is not straight, a path.
 * `StartAlong` stores these in a new state of the tween system and returns its handle, on which
 * the caller sets the rest; the start is left open for the first update to find. The searches and
 * kills go through `TweenSystem::Select`, which leaves out dead tweens and steps of sequences.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

using detail::kOnlyX, detail::kOnlyY, detail::kOnlyZ;
using detail::TweenChannel, detail::TweenState, detail::TweenSystem, detail::TweenValue;

/// One of a transform's vectors.
struct Property {
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Property kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Property kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property kScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property kAngles{&Transform::Euler, &Transform::SetEuler};
constexpr Property kLocalAngles{&Transform::LocalEuler, &Transform::SetLocalEuler};
constexpr Vec4 kAllAxes = detail::kNumbersOf<Vec3>;

// The closures keep a reference to `property`, so it must outlive the tween, as the constants
// above do. The bare transform pointer relies on the tween stopping once its subject is gone.
TweenChannel Channel(Transform* transform, const Property& property, Vec4 axes = kAllAxes) {
    return {[transform, &property] { return (transform->*property.get)(); },
            [transform, &property](TweenValue value) { (transform->*property.set)(value.As<Vec3>()); }, axes};
}

Vec4 Pack(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
Quat Unpack(Vec4 numbers) {
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

TweenChannel RotationChannel(Transform* transform) {
    return {[transform] { return Pack(transform->Rotation()); },
            [transform](TweenValue value) { transform->SetRotation(Unpack(value.numbers)); }};
}

TweenHandle StartAlong(TweenState::Path path, const Object* subject, TweenKind kind, TweenChannel channel,
                       TweenValue end, float seconds) {
    // An empty handle ignores the settings chained onto it, so the makers needn't check for a
    // subject themselves.
    if (!subject) return {};
    auto tween = Service<TweenSystem>().Create(*subject, kind);
    tween->path = std::move(path);
    tween->channel = std::move(channel);
    tween->end = end.numbers;
    tween->legSeconds = std::max(seconds, 0.0f);
    return TweenHandle(std::move(tween));
}

TweenHandle Animate(detail::Moved subject, TweenKind kind, const Property& property, Vec4 axes, TweenValue end,
                    float seconds, TweenState::Path path = {}) {
    return StartAlong(std::move(path), subject.transform, kind, Channel(subject.transform, property, axes), end,
                      seconds);
}

TweenState::Path TurnPath(Turn turn) {
    if (turn == Turn::Literal) return {};
    return [](Vec4 start, Vec4 end, float t) {
        // Adds the shorter turn to the start instead of aiming at the end's number: from 350 to 10
        // it goes up by 20 and finishes at 370, which is the same direction.
        return start + Vec4(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z), 0) * t;
    };
}

TweenState::Path JumpPath(float height, int jumps) {
    return [height, count = static_cast<float>(std::max(jumps, 1))](Vec4 start, Vec4 end, float t) {
        // `arc` runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) is 0 at both ends and 1
        // in the middle. With 2 jumps, `t` 0.25 is the top of the first and 0.5 its landing.
        const float arc = Repeat(Clamp01(t) * count, 1.0f);
        return LerpUnclamped(start, end, t) + kOnlyY * (4.0f * height * arc * (1.0f - arc));
    };
}

/// Visits `count` offsets from the start at an even pace, the last of which is zero.
TweenState::Path WobblePath(int count, const std::function<Vec3(int index, float decay)>& offsetOf) {
    // The first and last entries stay zero, so the wobble leaves from the start value and returns
    // to it. With `count` 4, the entries between get decay 1, 0.75 and 0.5.
    std::vector<Vec4> offsets(count + 1, Vec4(0.0f));
    for (int i = 0; i + 1 < count; ++i) offsets[i + 1] = Vec4(offsetOf(i, 1.0f - static_cast<float>(i) / count), 0);
    return [offsets = std::move(offsets), count](Vec4 start, Vec4 /*end*/, float t) {
        const float place = Clamp01(t) * count;
        // At `t` 1 `place` equals `count`; the limit keeps `index + 1` inside the table and lands
        // on the final zero.
        const int index = std::min(static_cast<int>(place), count - 1);
        return start + LerpUnclamped(offsets[index], offsets[index + 1], Evaluate(Ease::InOutSine, place - index));
    };
}

int WobbleCount(int vibrato, float seconds) {
    constexpr int kThereAndBack = 2;
    constexpr int kMost = 1000;
    // `vibrato` is a rate per second: 10 over half a second gives 5. Fewer than 2 would leave only
    // the zero entries and no movement, and the upper limit bounds the table of a long wobble.
    return Clamp(ToInt(vibrato * seconds), kThereAndBack, kMost);
}

std::vector<TweenHandle> TweenersOf(const Object* target) {
    if (!target) return {};
    // Compares lifetimes rather than pointers, so a scene object also finds the tweens of its
    // transform.
    return Service<TweenSystem>().Select([life = detail::TargetLife(*target)](const TweenState& tween) {
        return !tween.isDescriptor && tween.targetLife == life;
    });
}

std::vector<TweenHandle> DescriptorsOf(const SceneObject& object) {
    return Service<TweenSystem>().Select(
        [&](const TweenState& tween) { return tween.isDescriptor && tween.GetObject() == &object; });
}

void KillAll(const std::vector<TweenHandle>& tweens, Completion completion = Completion::Skip) {
    // The list was gathered beforehand, so tweens that a callback starts meanwhile are spared, and
    // one that a callback has already killed is passed over.
    for (const TweenHandle& tween : tweens) tween.Kill(completion);
}

bool AnyUnfinished(const std::vector<TweenHandle>& tweens) {
    // False for an empty list. Paused and waiting tweens count as unfinished; completed ones that
    // are kept alive don't.
    return !std::ranges::all_of(tweens, &TweenHandle::IsComplete);
}

}  // namespace

TweenHandle detail::StartTween(const Object* subject, TweenKind kind, TweenChannel channel, TweenValue end,
                               float seconds) {
    return StartAlong({}, subject, kind, std::move(channel), end, seconds);
}

TweenHandle detail::StartPunch(const Object* subject, TweenChannel channel, Vec3 offset, float seconds, Punch punch) {
    auto path = WobblePath(WobbleCount(punch.vibrato, seconds), [&](int index, float decay) {
        // Swings alternate sides, and `elasticity` scales only those past the start. An offset of
        // 10 with a count of 4 and elasticity 1 visits 10, -7.5, 5 and 0; with elasticity 0 it
        // comes back to the start without crossing it.
        return offset * decay * (index % 2 == 0 ? 1.0f : -Clamp01(punch.elasticity));
    });
    return StartAlong(std::move(path), subject, TweenKind::Punch, std::move(channel), 0.0f, seconds)
        .SetEase(Ease::Linear);
}

TweenHandle detail::StartShake(const Object* subject, TweenChannel channel, Vec3 strength, float seconds, Shake shake) {
    // All random choices are made while the path is built, so loops and restarts repeat the same
    // shake.
    float heading = Random::Range(0.0f, 360.0f);
    auto path = WobblePath(WobbleCount(shake.vibrato, seconds), [&](int index, float decay) {
        // Turns to roughly the opposite side each time; with `randomness` 0 it swings along one
        // line.
        heading += 180.0f + Random::Range(-shake.randomness, shake.randomness);
        return strength * Vec3(DirectionOf(heading), index % 2 == 0 ? 1 : -1) * (shake.fadeOut ? decay : 1.0f);
    });
    return StartAlong(std::move(path), subject, TweenKind::Shake, std::move(channel), 0.0f, seconds)
        .SetEase(Ease::Linear);
}

namespace Tweens {

TweenHandle Move(Moved subject, Vec3 position, float seconds) {
    return Animate(subject, TweenKind::Move, kPosition, kAllAxes, position, seconds);
}
// A single number fills all four, and the mask lets only x through, so y and z stay free for other
// tweens. The other one-axis tweens work alike.
TweenHandle MoveX(Moved subject, float x, float seconds) {
    return Animate(subject, TweenKind::MoveX, kPosition, kOnlyX, x, seconds);
}
TweenHandle MoveY(Moved subject, float y, float seconds) {
    return Animate(subject, TweenKind::MoveY, kPosition, kOnlyY, y, seconds);
}
TweenHandle MoveZ(Moved subject, float z, float seconds) {
    return Animate(subject, TweenKind::MoveZ, kPosition, kOnlyZ, z, seconds);
}

TweenHandle LocalMove(Moved subject, Vec3 position, float seconds) {
    return Animate(subject, TweenKind::LocalMove, kLocalPosition, kAllAxes, position, seconds);
}
TweenHandle LocalMoveX(Moved subject, float x, float seconds) {
    return Animate(subject, TweenKind::LocalMoveX, kLocalPosition, kOnlyX, x, seconds);
}
TweenHandle LocalMoveY(Moved subject, float y, float seconds) {
    return Animate(subject, TweenKind::LocalMoveY, kLocalPosition, kOnlyY, y, seconds);
}
TweenHandle LocalMoveZ(Moved subject, float z, float seconds) {
    return Animate(subject, TweenKind::LocalMoveZ, kLocalPosition, kOnlyZ, z, seconds);
}

// Linear, because the default ease would make the first jumps quicker than the last.
TweenHandle Jump(Moved subject, Vec3 position, float height, int jumps, float seconds) {
    return Animate(subject, TweenKind::Jump, kPosition, kAllAxes, position, seconds, JumpPath(height, jumps))
        .SetEase(Ease::Linear);
}
TweenHandle LocalJump(Moved subject, Vec3 position, float height, int jumps, float seconds) {
    return Animate(subject, TweenKind::Jump, kLocalPosition, kAllAxes, position, seconds, JumpPath(height, jumps))
        .SetEase(Ease::Linear);
}

TweenHandle Scale(Moved subject, TweenValue scale, float seconds) {
    return Animate(subject, TweenKind::Scale, kScale, kAllAxes, scale, seconds);
}
TweenHandle ScaleX(Moved subject, float x, float seconds) {
    return Animate(subject, TweenKind::ScaleX, kScale, kOnlyX, x, seconds);
}
TweenHandle ScaleY(Moved subject, float y, float seconds) {
    return Animate(subject, TweenKind::ScaleY, kScale, kOnlyY, y, seconds);
}
TweenHandle ScaleZ(Moved subject, float z, float seconds) {
    return Animate(subject, TweenKind::ScaleZ, kScale, kOnlyZ, z, seconds);
}

TweenHandle Rotate(Moved subject, Vec3 angles, float seconds, Turn turn) {
    return Animate(subject, TweenKind::Rotate, kAngles, kAllAxes, angles, seconds, TurnPath(turn));
}
TweenHandle RotateZ(Moved subject, float angle, float seconds, Turn turn) {
    return Animate(subject, TweenKind::RotateZ, kAngles, kOnlyZ, angle, seconds, TurnPath(turn));
}
TweenHandle LocalRotate(Moved subject, Vec3 angles, float seconds, Turn turn) {
    return Animate(subject, TweenKind::LocalRotate, kLocalAngles, kAllAxes, angles, seconds, TurnPath(turn));
}
TweenHandle LocalRotateZ(Moved subject, float angle, float seconds, Turn turn) {
    return Animate(subject, TweenKind::LocalRotate, kLocalAngles, kOnlyZ, angle, seconds, TurnPath(turn));
}

TweenHandle RotateBy(Moved subject, float angle, float seconds, Vec3 axis) {
    const auto path = [axis](Vec4 start, Vec4 end, float t) {
        // Scales the angle before making a rotation of it, so 720 really goes round twice; a blend
        // between the two end rotations would see no turn at all. The angle travels in `end.x`.
        return Pack(AngleAxis(end.x * t, axis) * Unpack(start));
    };
    return StartAlong(path, subject.transform, TweenKind::RotateBy, RotationChannel(subject.transform), angle, seconds);
}

TweenHandle LookAt(Moved subject, Vec3 point, float seconds, IgnoreAxis ignore) {
    const Vec3 axes(ignore != IgnoreAxis::X, ignore != IgnoreAxis::Y, ignore != IgnoreAxis::Z);
    const auto path = [transform = subject.transform, axes](Vec4 start, Vec4 end, float t) {
        // Worked out anew at each update, so the turn keeps aiming at the point while the object
        // moves. An ignored axis is multiplied by 0, which flattens the direction.
        const Vec3 direction = Normalized((Vec3(end) - transform->Position()) * axes);
        return Pack(direction == Vec3(0.0f) ? transform->Rotation() : Slerp(Unpack(start), LookRotation(direction), t));
    };
    return StartAlong(path, subject.transform, TweenKind::Rotate, RotationChannel(subject.transform), point, seconds);
}

TweenHandle PunchPosition(Moved subject, Vec3 offset, float seconds, Punch punch) {
    return detail::StartPunch(subject.transform, Channel(subject.transform, kLocalPosition), offset, seconds, punch);
}
TweenHandle PunchScale(Moved subject, Vec3 offset, float seconds, Punch punch) {
    return detail::StartPunch(subject.transform, Channel(subject.transform, kScale), offset, seconds, punch);
}
TweenHandle PunchRotation(Moved subject, Vec3 offset, float seconds, Punch punch) {
    return detail::StartPunch(subject.transform, Channel(subject.transform, kLocalAngles), offset, seconds, punch);
}

TweenHandle ShakePosition(Moved subject, TweenValue strength, float seconds, Shake shake) {
    // Depth stays, because it decides what is drawn in front.
    const TweenChannel channel = Channel(subject.transform, kLocalPosition, kOnlyX + kOnlyY);
    return detail::StartShake(subject.transform, channel, strength.As<Vec3>(), seconds, shake);
}
TweenHandle ShakeScale(Moved subject, TweenValue strength, float seconds, Shake shake) {
    return detail::StartShake(subject.transform, Channel(subject.transform, kScale), strength.As<Vec3>(), seconds,
                              shake);
}
TweenHandle ShakeRotation(Moved subject, float strength, float seconds, Shake shake) {
    return detail::StartShake(subject.transform, Channel(subject.transform, kLocalAngles), {0, 0, strength}, seconds,
                              shake);
}

TweenHandle Value(AnyObject owner, float start, float end, float seconds) {
    return Value(owner, start, end, seconds, [](float) {});
}

TweenHandle Sequence(AnyObject owner) {
    // Starts with no length and no channel; adding steps lengthens it. Linear keeps its clock
    // even, where the default ease would rush the early steps and drag the late ones.
    return detail::StartTween(owner.object, TweenKind::Sequence, {}, 0.0f, 0.0f).SetEase(Ease::Linear);
}

bool IsTweening(AnyObject target) {
    return AnyUnfinished(TweenersOf(target.object));
}
void KillOf(AnyObject target) {
    KillAll(TweenersOf(target.object));
}

void KillId(std::int64_t id) {
    // A tween without an id never matches, not even 0, because `id` is optional.
    KillAll(
        Service<TweenSystem>().Select([id](const TweenState& tween) { return !tween.isDescriptor && tween.id == id; }));
}

bool HasDescriptors(const SceneObject& object) {
    return AnyUnfinished(DescriptorsOf(object));
}
void CancelDescriptors(const SceneObject& object, Completion completion) {
    KillAll(DescriptorsOf(object), completion);
}

TweenHandle Find(int serial) {
    // Serials start at 1 and differ, so there is one match at most, and 0 finds nothing.
    const auto found =
        Service<TweenSystem>().Select([serial](const TweenState& tween) { return tween.serial == serial; });
    return found.empty() ? TweenHandle() : found.front();
}

int LiveCount() {
    // Paused and kept-alive tweens count too, and a sequence counts as one, whatever its steps.
    return static_cast<int>(Service<TweenSystem>().Select([](const TweenState&) { return true; }).size());
}

}  // namespace Tweens
}  // namespace engine
