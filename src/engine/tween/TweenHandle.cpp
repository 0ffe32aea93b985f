/*
 * Gives callers their hold on a tween: each operation is a small change that `Edit` applies to the
 * shared `TweenState`, so all copies of a handle see it. Settings only store values, which the
 * state reads when it is next updated. Sequences are built from the same pieces, with `Append`,
 * `Join` and the callback variants all ending in `Insert`.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenState.h"

namespace engine {

using detail::TweenState;
using detail::TweenValue;

// Runs `change` on a live state or skips it, and returns a handle to the same tween either way, so
// that calls chain. The local copy also keeps the state in memory while `change` runs.
template <class Change>
TweenHandle TweenHandle::Edit(Change change) const {
    const TweenHandle handle = *this;  // A callback may overwrite this one.
    if (IsAlive()) change(*handle.m_state);
    return handle;
}

TweenHandle TweenHandle::SetEase(Ease ease, float overshoot) const {
    return Edit([&](TweenState& tween) {
        tween.ease = ease;
        tween.overshoot = overshoot;
        // `Eased` prefers a curve that has keys, so an older one has to go or it would hide this
        // ease.
        tween.easeCurve = {};
    });
}

TweenHandle TweenHandle::SetEase(const Curve& curve) const {
    return Edit([&](TweenState& tween) { tween.easeCurve = curve; });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return Edit([&](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

TweenHandle TweenHandle::SetLoops(int legs, Loop loop) const {
    return Edit([&](TweenState& tween) {
        tween.legs = legs < 0 ? kForever : std::max(legs, 1);
        tween.loop = loop;
    });
}

TweenHandle TweenHandle::From(TweenValue start) const {
    return Edit([&](TweenState& tween) {
        tween.start = start.numbers;
        tween.Write(start.numbers);
    });
}

TweenHandle TweenHandle::SetRelative() const {
    return Edit([&](TweenState& tween) { tween.isRelative = true; });
}

TweenHandle TweenHandle::SetSpeedBased() const {
    // The duration given so far is taken as a speed. `Begin` later divides the distance by it: 10
    // units at 5 take 2 seconds. `AddStep` measures a step before that happens, which is why steps
    // can't use it.
    return Edit([&](TweenState& tween) { tween.speed = tween.legSeconds; });
}

TweenHandle TweenHandle::KeepAlive() const {
    return Edit([&](TweenState& tween) { tween.isKeptAlive = true; });
}

TweenHandle TweenHandle::SetId(std::int64_t id) const {
    return Edit([&](TweenState& tween) { tween.id = id; });
}

TweenHandle TweenHandle::SetTarget(const Object* target) const {
    return Edit([&](TweenState& tween) {
        // Null keeps the target it had. The subject stays as well, so the tween still ends with
        // what it animates.
        if (target) tween.targetLife = detail::TargetLife(*target);
    });
}

TweenHandle TweenHandle::SetKind(TweenKind kind) const {
    return Edit([&](TweenState& tween) { tween.kind = kind; });
}

TweenHandle TweenHandle::AsDescriptor() const {
    return Edit([&](TweenState& tween) { tween.isDescriptor = true; });
}

TweenHandle TweenHandle::OnStart(Callback<> callback) const {
    return Edit([&](TweenState& tween) { tween.onStart = std::move(callback); });
}

TweenHandle TweenHandle::OnUpdate(Callback<> callback) const {
    return Edit([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

TweenHandle TweenHandle::OnValue(Callback<float> callback) const {
    return Edit([&](TweenState& tween) { tween.onValue = std::move(callback); });
}

TweenHandle TweenHandle::OnLoop(Callback<> callback) const {
    return Edit([&](TweenState& tween) { tween.onLoop = std::move(callback); });
}

TweenHandle TweenHandle::OnComplete(Callback<> callback) const {
    return Edit([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

TweenHandle TweenHandle::OnKill(Callback<> callback) const {
    return Edit([&](TweenState& tween) { tween.onKill = std::move(callback); });
}

Callback<> TweenHandle::CompletionCallback() const {
    return IsAlive() ? m_state->onComplete : nullptr;
}

TweenHandle TweenHandle::Append(const TweenHandle& step) const {
    return Edit([&](TweenState& tween) {
        // The current end becomes the start that `Join` uses. In an empty sequence, appending A of
        // 1 second, then B, then joining C puts A at 0 and both B and C at 1.
        tween.lastAppendedAt = tween.legSeconds;
        Join(step);
    });
}

TweenHandle TweenHandle::Join(const TweenHandle& step) const {
    return Edit([&](TweenState& tween) { Insert(tween.lastAppendedAt, step); });
}

TweenHandle TweenHandle::Insert(float atSeconds, const TweenHandle& step) const {
    return Edit([&](TweenState& tween) {
        // Refuses a dead step, the sequence itself, which would seek itself without end, and a
        // step that already belongs to a sequence.
        if (step && step != *this && !step.m_state->isStep) tween.AddStep(std::max(atSeconds, 0.0f), step.m_state);
    });
}

TweenHandle TweenHandle::AppendInterval(float seconds) const {
    return Edit([&](TweenState& tween) {
        // After 1 second of steps, an interval of 2 moves the end to 3. A later `Append` starts
        // there, but a `Join` starts at 1, together with the interval.
        tween.lastAppendedAt = tween.legSeconds;
        tween.legSeconds += std::max(seconds, 0.0f);
    });
}

TweenHandle TweenHandle::AppendCallback(Callback<> callback) const {
    return Edit([&](TweenState& tween) {
        tween.lastAppendedAt = tween.legSeconds;
        InsertCallback(tween.legSeconds, std::move(callback));
    });
}

TweenHandle TweenHandle::InsertCallback(float atSeconds, Callback<> callback) const {
    // An empty sequence has no length, so it completes as soon as time reaches it, and its
    // completion runs the callback.
    return Edit(
        [&](TweenState& tween) { Insert(atSeconds, Tweens::Sequence(tween.subject).OnComplete(std::move(callback))); });
}

TweenHandle TweenHandle::Pause() const {
    return Edit([&](TweenState& tween) { tween.isPaused = true; });
}

TweenHandle TweenHandle::Play() const {
    return Edit([&](TweenState& tween) { tween.isPaused = false; });
}

TweenHandle TweenHandle::Restart() const {
    return Edit([&](TweenState& tween) { tween.Restart(); });
}

TweenHandle TweenHandle::Retarget(TweenValue end) const {
    return Edit([&](TweenState& tween) {
        // Without a start, `Restart` has no value to put back and `Begin` reads the current one.
        tween.start.reset();
        tween.end = end.numbers;
        tween.Restart();
    });
}

TweenHandle TweenHandle::Retarget(TweenValue end, float seconds) const {
    return Edit([&](TweenState& tween) {
        tween.legSeconds = seconds;
        Retarget(end);
    });
}

void TweenHandle::Kill(Completion completion) const {
    Edit([&](TweenState& tween) { tween.Kill(completion); });
}

void TweenHandle::Complete() const {
    Edit([](TweenState& tween) {
        if (tween.legs != kForever) tween.Seek(kInfinity);
    });
}

bool TweenHandle::IsAlive() const {
    return m_state && m_state->IsAlive();
}
bool TweenHandle::IsPlaying() const {
    return IsAlive() && !m_state->isPaused && !m_state->isComplete;
}
bool TweenHandle::IsComplete() const {
    // Reads the flag of a dead tween too, so one that ended by completing still says so.
    return m_state && m_state->isComplete;
}
float TweenHandle::Duration() const {
    return m_state ? static_cast<float>(m_state->TotalSeconds()) : 0.0f;
}
TweenKind TweenHandle::Kind() const {
    return m_state ? m_state->kind : TweenKind::Value;
}
int TweenHandle::Serial() const {
    return m_state ? m_state->serial : 0;
}
SceneObject* TweenHandle::GetObject() const {
    return m_state ? m_state->GetObject() : nullptr;
}

}  // namespace engine
