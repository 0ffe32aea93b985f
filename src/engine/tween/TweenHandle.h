#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;
struct Curve;

/// What a tween animates. Only a tag for callers to compare: changing it changes nothing else.
enum class TweenKind : std::uint8_t {
    Value,
    Move,
    MoveX,
    MoveY,
    MoveZ,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    LocalMoveZ,
    AnchoredMove,
    AnchoredMoveX,
    AnchoredMoveY,
    Scale,
    ScaleX,
    ScaleY,
    ScaleZ,
    Rotate,
    RotateZ,
    LocalRotate,
    RotateBy,
    Alpha,
    CanvasAlpha,
    Color,
    Size,
    Jump,
    Punch,
    Shake,
    Sequence,
};

enum class Loop : std::uint8_t { Restart, Yoyo };
/// As a number of loops.
inline constexpr int kForever = -1;

/// Whether a tween that is cut short still runs its completion.
enum class Completion : bool { Skip, Run };

namespace detail {

struct TweenState;

/// A number, vector or colour as the four numbers that tweens work on. One number stands for all four.
struct TweenValue {
    Vec4 numbers;

    TweenValue(float value) : numbers(value) {}
    TweenValue(Vec2 value) : numbers(value, 0, 0) {}
    TweenValue(Vec3 value) : numbers(value, 0) {}
    TweenValue(float x, float y, float z = 0.0f) : numbers(x, y, z, 0) {}
    TweenValue(Vec4 value) : numbers(value) {}
    TweenValue(Color value) : numbers(value.r, value.g, value.b, value.a) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, float>) {
            return numbers.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return {numbers.x, numbers.y, numbers.z, numbers.w};
        } else {
            return T(numbers);
        }
    }
};

}  // namespace detail

/// Names a tween or a sequence made by one of the functions in Tweens.h. Every operation is safe, and does nothing,
/// on an empty handle or after the tween's end. Callbacks may start, change and kill any tween, their own too.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    explicit TweenHandle(std::shared_ptr<detail::TweenState> state) : m_state(std::move(state)) {}

    /// Out-quad by default; linear for descriptors, sequences, jumps, punches and shakes.
    TweenHandle SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    TweenHandle SetEase(const Curve& curve) const;
    TweenHandle SetDelay(float seconds) const;
    /// Counted in legs: two yoyo loops go there and back once.
    TweenHandle SetLoops(int legs, Loop loop = Loop::Restart) const;
    /// Counted in round trips.
    TweenHandle SetPingPong(int trips = kForever) const {
        return SetLoops(trips > 0 ? 2 * trips : kForever, Loop::Yoyo);
    }
    /// Starts from this value, which is written at once, instead of the one found at the first update.
    TweenHandle From(detail::TweenValue start) const;
    /// The end value is an offset from the start.
    TweenHandle SetRelative() const;
    /// The duration is a speed in units per second. Not for steps of a sequence.
    TweenHandle SetSpeedBased() const;
    /// Stays alive after completing, so that it can be restarted or retargeted.
    TweenHandle KeepAlive() const;
    /// A number for Tweens::KillId, which any number of tweens may share.
    TweenHandle SetId(std::int64_t id) const;
    /// What Tweens::KillOf and IsTweening find it by; it also ends with it. By default, what it animates.
    TweenHandle SetTarget(const Object* target) const;
    TweenHandle SetKind(TweenKind kind) const;
    /// Makes it a descriptor: linear unless given an ease, and seen by Tweens::HasDescriptors and CancelDescriptors
    /// instead of IsTweening, KillOf and KillId.
    TweenHandle AsDescriptor() const;

    // There is one callback of each sort; setting it replaces the one before.
    /// After the delay.
    TweenHandle OnStart(Callback<> callback) const;
    TweenHandle OnUpdate(Callback<> callback) const;
    /// Each step's value of a tween of one number.
    TweenHandle OnValue(Callback<float> callback) const;
    /// At the end of each leg.
    TweenHandle OnLoop(Callback<> callback) const;
    TweenHandle OnComplete(Callback<> callback) const;
    /// When it stops being alive, completed or not.
    TweenHandle OnKill(Callback<> callback) const;
    Callback<> CompletionCallback() const;

    // Building a sequence. Set a step up before adding it: from then on the sequence alone plays and kills it.
    TweenHandle Append(const TweenHandle& step) const;
    /// Starts together with what was appended last.
    TweenHandle Join(const TweenHandle& step) const;
    TweenHandle Insert(float atSeconds, const TweenHandle& step) const;
    TweenHandle AppendInterval(float seconds) const;
    TweenHandle AppendCallback(Callback<> callback) const;
    TweenHandle InsertCallback(float atSeconds, Callback<> callback) const;

    TweenHandle Pause() const;
    TweenHandle Play() const;
    /// Plays again from the same start value, delay included.
    TweenHandle Restart() const;
    /// Plays again, from wherever the value is now, to a new end. An axis tween takes its own axis of a vector.
    TweenHandle Retarget(detail::TweenValue end) const;
    TweenHandle Retarget(detail::TweenValue end, float seconds) const;
    /// Ends it, and leaves the value where it is.
    void Kill(Completion completion = Completion::Skip) const;
    /// Jumps to the end and completes. Does nothing to an endless one.
    void Complete() const;

    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    /// Alive, and neither paused nor complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Of all its loops, without the delay.
    float Duration() const;

    // These three stay readable after the end.
    TweenKind Kind() const;
    /// Positive and different for every tween of a run; 0 for an empty handle.
    int Serial() const;
    /// The scene object of what it animates, if any.
    SceneObject* GetObject() const;

    bool operator==(const TweenHandle&) const = default;

    /// Waits until it is complete or dead.
    auto operator co_await() const {
        return Until([handle = *this] { return !handle.IsAlive() || handle.IsComplete(); });
    }

private:
    template <class Change>
    TweenHandle Edit(Change change) const;

    std::shared_ptr<detail::TweenState> m_state;
};

}  // namespace engine
