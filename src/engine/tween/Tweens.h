#pragma once

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
namespace detail {

/// The object behind a reference, a pointer, a Ref or an AssetRef.
template <class T>
auto* Pointee(T& subject) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return &subject;
    } else if constexpr (std::is_pointer_v<T>) {
        return subject;
    } else if constexpr (requires { subject.get(); }) {
        return subject.get();
    } else {
        return subject.Get();
    }
}

/// A transform or a scene object, however it is held. May be missing.
struct Moved {
    Transform* transform;

    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Moved>) Moved(T&& subject) : transform(Of(Pointee(subject))) {}
    static Transform* Of(Transform* transform) { return transform; }
    static Transform* Of(const SceneObject* object) { return object ? &object->GetTransform() : nullptr; }
};

/// Any object, however it is held. May be missing.
struct AnyObject {
    const Object* object;

    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, AnyObject>) AnyObject(T&& subject) : object(Pointee(subject)) {}
};

/// How a tween reads and writes what it animates.
struct TweenChannel {
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
    /// 1 for each of the four numbers that the tween changes.
    Vec4 mask{1.0f};
};

inline constexpr Vec4 kOnlyX{1, 0, 0, 0}, kOnlyY{0, 1, 0, 0}, kOnlyZ{0, 0, 1, 0};

template <class T>
inline constexpr Vec4 kNumbersOf{1, sizeof(T) > sizeof(float), sizeof(T) > sizeof(Vec2), sizeof(T) > sizeof(Vec3)};

template <class T, class Get, class Set>
TweenChannel ChannelOf(Get get, Set set, Vec4 mask = kNumbersOf<T>) {
    return {[get] { return TweenValue(T(get())); }, [set](TweenValue value) { set(value.As<T>()); }, mask};
}

template <class Rect>
TweenChannel AnchoredChannel(Rect* rect, Vec4 mask = kNumbersOf<Vec2>) {
    return ChannelOf<Vec2>([rect] { return rect->AnchoredPosition(); },
                           [rect](Vec2 position) { rect->SetAnchoredPosition(position); }, mask);
}

}  // namespace detail

/// `vibrato` is swings per second; `elasticity`, in 0..1, is how far it swings back beyond the start.
struct Punch {
    int vibrato = 10;
    float elasticity = 1.0f;
};

/// `vibrato` is jolts per second; `randomness` is how many degrees a jolt may stray from going straight back.
struct Shake {
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
};

/// The way a rotation takes to its end angles.
enum class Turn {
    Shortest,
    Literal,  ///< From the angles as they read, in 0..360, to the given ones: 720 is two turns from 0.
};

/// An axis along which a look-at ignores the distance to its point.
enum class IgnoreAxis { None, X, Y, Z };

namespace detail {
TweenHandle StartTween(const Object* subject, TweenKind kind, TweenChannel channel, TweenValue end, float seconds);
TweenHandle StartPunch(const Object* subject, TweenChannel channel, Vec3 offset, float seconds, Punch punch);
TweenHandle StartShake(const Object* subject, TweenChannel channel, Vec3 strength, float seconds, Shake shake);
}  // namespace detail

/// Tweens play by themselves from this frame on, also while their object is inactive, and end with what they animate:
///
///     Tweens::Scale(wheel, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Truck::Honk});
///
/// A subject is a reference, a pointer or a Ref; a missing one gives an empty handle. The start value is read at the
/// first update after the delay. Angles are degrees.
namespace Tweens {

using detail::AnyObject, detail::Moved, detail::TweenValue;

// The subject of these is a transform or a scene object; their target is the transform.
TweenHandle Move(Moved subject, Vec3 position, float seconds);
TweenHandle MoveX(Moved subject, float x, float seconds);
TweenHandle MoveY(Moved subject, float y, float seconds);
TweenHandle MoveZ(Moved subject, float z, float seconds);
TweenHandle LocalMove(Moved subject, Vec3 position, float seconds);
TweenHandle LocalMoveX(Moved subject, float x, float seconds);
TweenHandle LocalMoveY(Moved subject, float y, float seconds);
TweenHandle LocalMoveZ(Moved subject, float z, float seconds);
TweenHandle Jump(Moved subject, Vec3 position, float height, int jumps, float seconds);
TweenHandle LocalJump(Moved subject, Vec3 position, float height, int jumps, float seconds);

/// To a vector, or to one number on every axis.
TweenHandle Scale(Moved subject, TweenValue scale, float seconds);
TweenHandle ScaleX(Moved subject, float x, float seconds);
TweenHandle ScaleY(Moved subject, float y, float seconds);
TweenHandle ScaleZ(Moved subject, float z, float seconds);

TweenHandle Rotate(Moved subject, Vec3 angles, float seconds, Turn turn = Turn::Shortest);
TweenHandle RotateZ(Moved subject, float angle, float seconds, Turn turn = Turn::Shortest);
TweenHandle LocalRotate(Moved subject, Vec3 angles, float seconds, Turn turn = Turn::Shortest);
TweenHandle LocalRotateZ(Moved subject, float angle, float seconds, Turn turn = Turn::Shortest);
/// By any angle, about an axis of the world.
TweenHandle RotateBy(Moved subject, float angle, float seconds, Vec3 axis = {0, 0, 1});
/// Turns the z axis towards a point; Retarget takes another point.
TweenHandle LookAt(Moved subject, Vec3 point, float seconds, IgnoreAxis ignore = IgnoreAxis::None);

// Punches and shakes are local and end where they began. A strength is a vector, or one number for every axis.
TweenHandle PunchPosition(Moved subject, Vec3 offset, float seconds, Punch punch = {});
TweenHandle PunchScale(Moved subject, Vec3 offset, float seconds, Punch punch = {});
TweenHandle PunchRotation(Moved subject, Vec3 offset, float seconds, Punch punch = {});
TweenHandle ShakePosition(Moved subject, TweenValue strength, float seconds, Shake shake = {});
TweenHandle ShakeScale(Moved subject, TweenValue strength, float seconds, Shake shake = {});
/// About z.
TweenHandle ShakeRotation(Moved subject, float strength, float seconds, Shake shake = {});

/// A number, vector or colour behind a getter and a setter, which are called only while `owner` lives.
template <class T, class Get, class Set>
TweenHandle To(AnyObject owner, Get get, Set set, T end, float seconds) {
    return detail::StartTween(owner.object, TweenKind::Value, detail::ChannelOf<T>(get, set), end, seconds);
}

/// A field of `owner`: `Tweens::Field(this, m_volume, 0.0f, 1.5f)`.
template <class T>
TweenHandle Field(AnyObject owner, T& field, std::type_identity_t<T> end, float seconds) {
    return To(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

/// From one value to another, handing each step to `set`.
template <class T, class Set>
TweenHandle Value(AnyObject owner, T start, std::type_identity_t<T> end, float seconds, Set set) {
    return To(
        owner, [start] { return start; }, set, end, seconds);
}

/// The same, for a caller who adds OnValue later.
TweenHandle Value(AnyObject owner, float start, float end, float seconds);

/// The alpha of anything with GetColor and SetColor, or else GetAlpha and SetAlpha.
TweenHandle Fade(auto&& subject, float alpha, float seconds) {
    auto* faded = detail::Pointee(subject);
    if constexpr (requires { faded->GetColor(); }) {
        const auto set = [faded](float value) { faded->SetColor(faded->GetColor().WithAlpha(value)); };
        return To(
                   faded, [faded] { return faded->GetColor().a; }, set, alpha, seconds)
            .SetKind(TweenKind::Alpha);
    } else {
        const auto set = [faded](float value) { faded->SetAlpha(value); };
        return To(
                   faded, [faded] { return faded->GetAlpha(); }, set, alpha, seconds)
            .SetKind(TweenKind::CanvasAlpha);
    }
}

/// The colour of anything with GetColor and SetColor.
TweenHandle Tint(auto&& subject, Color color, float seconds) {
    auto* tinted = detail::Pointee(subject);
    const auto set = [tinted](Color value) { tinted->SetColor(value); };
    return To(
               tinted, [tinted] { return tinted->GetColor(); }, set, color, seconds)
        .SetKind(TweenKind::Color);
}

// The subject of these is a UI rect.
TweenHandle AnchoredMove(auto&& subject, Vec2 position, float seconds) {
    auto* rect = detail::Pointee(subject);
    return detail::StartTween(rect, TweenKind::AnchoredMove, detail::AnchoredChannel(rect), position, seconds);
}
TweenHandle AnchoredMoveX(auto&& subject, float x, float seconds) {
    auto* rect = detail::Pointee(subject);
    return detail::StartTween(rect, TweenKind::AnchoredMoveX, detail::AnchoredChannel(rect, detail::kOnlyX), x,
                              seconds);
}
TweenHandle AnchoredMoveY(auto&& subject, float y, float seconds) {
    auto* rect = detail::Pointee(subject);
    return detail::StartTween(rect, TweenKind::AnchoredMoveY, detail::AnchoredChannel(rect, detail::kOnlyY), y,
                              seconds);
}
TweenHandle AnchoredPunch(auto&& subject, Vec2 offset, float seconds, Punch punch = {}) {
    auto* rect = detail::Pointee(subject);
    return detail::StartPunch(rect, detail::AnchoredChannel(rect), Vec3(offset, 0), seconds, punch);
}
TweenHandle Resize(auto&& subject, Vec2 size, float seconds) {
    auto* rect = detail::Pointee(subject);
    const auto set = [rect](Vec2 value) { rect->SetSize(value); };
    return To(
               rect, [rect] { return rect->Size(); }, set, size, seconds)
        .SetKind(TweenKind::Size);
}

/// An empty sequence that ends with `owner`, its target. Add all steps before the frame ends.
TweenHandle Sequence(AnyObject owner);

// These see tweeners and sequences, but no descriptors and no steps of a sequence. A scene object stands for its
// transform. Killing runs no completion.
/// Playing or paused.
bool IsTweening(AnyObject target);
void KillOf(AnyObject target);
void KillId(std::int64_t id);

// These see the descriptors that animate a scene object or any of its components.
bool HasDescriptors(const SceneObject& object);
void CancelDescriptors(const SceneObject& object, Completion completion = Completion::Skip);

/// The live tween with this TweenHandle::Serial, or an empty handle.
TweenHandle Find(int serial);
int LiveCount();

}  // namespace Tweens
}  // namespace engine
