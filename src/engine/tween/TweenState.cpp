/*
 * Plays tweens as functions of time. `TweenSystem` adds the frame time to each running one, and
 * `Seek` turns the time after the delay into a leg and a progress, eases it, and writes the value
 * or seeks the steps of a sequence. A callback may restart or kill its own tween in the middle, so
 * `Seek` checks `m_run` before it goes on. Killing only marks a tween; the sweep after the frame's
 * updates releases what it captured.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine::detail {
namespace {

/// Frame times add up inexactly; without this slack a tween could end a frame late.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Lifetime TargetLife(const Object& target) {
    const auto* object = dynamic_cast<const SceneObject*>(&target);
    return object ? object->GetTransform().Life() : target.Life();
}

SceneObject* TweenState::GetObject() const {
    const auto* member = dynamic_cast<const SceneMember*>(subject.Get());
    return member ? &member->GetObject() : nullptr;
}

double TweenState::TotalSeconds() const {
    // Zero length counts as over at once, even when endless, which keeps `Seek` from dividing by
    // zero.
    if (legSeconds <= 0.0f) return 0.0;
    return legs == kForever ? kInfinity : static_cast<double>(legSeconds) * legs;
}

void TweenState::Advance(float deltaSeconds) {
    elapsed += deltaSeconds;
    if (elapsed + kTimeSlack >= delay) Seek(std::max(elapsed - delay, 0.0));
}

void TweenState::Seek(double time) {
    const int run = m_run;
    const auto isOvertaken = [&] { return run != m_run || !IsAlive(); };

    if (!std::exchange(m_hasBegun, true)) {
        // Comes before `Begin`, so a value that the callback sets is still picked up as the start.
        onStart();
        if (isOvertaken()) return;
        Begin();
    }
    const bool isAtEnd = time + kTimeSlack >= TotalSeconds();
    // A sequence seeks its finished steps again on later frames; this keeps their callbacks from
    // repeating.
    if (isAtEnd && isComplete) return;
    isComplete = false;

    // With legs of 2 seconds, time 5 is leg 2 at progress 0.5. The end names the last leg
    // outright, since three such legs end at 6, which would divide to a leg 3 that doesn't exist.
    const int leg = isAtEnd ? std::max(legs, 1) - 1 : static_cast<int>(time / legSeconds);
    if (leg > m_leg) {
        ShowLeg(m_leg, 1.0f);
        if (!isOvertaken()) onLoop();
        if (isOvertaken()) return;
        if (loop == Loop::Restart) SeekSteps(kNotReached);
    }
    m_leg = leg;
    ShowLeg(leg, isAtEnd ? 1.0f : static_cast<float>(time / legSeconds - leg));
    if (!isOvertaken()) onUpdate();
    if (isAtEnd && !isOvertaken()) onLoop();
    if (isAtEnd && !isOvertaken()) Finish();
}

void TweenState::Begin() {
    if (!channel.get) return;
    if (!start) start = channel.get().numbers;
    // Cleared once used, because `Begin` runs again after a restart: from 2 by 3 must end at 5
    // again, not at 7.
    if (std::exchange(isRelative, false)) end += *start;
    if (speed > 0.0f) legSeconds = glm::length((end - *start) * channel.mask) / speed;
}

void TweenState::Finish() {
    isComplete = true;
    onComplete();
    // The completion may have restarted it.
    if (isComplete && !isKeptAlive && !isStep) Kill(Completion::Skip);
}

void TweenState::ShowLeg(int leg, float progress) {
    const bool isReturning = loop == Loop::Yoyo && leg % 2 == 1;
    const float t = Eased(isReturning ? 1.0f - progress : progress);
    // An ease may dip below 0, which would rewind the steps that start at 0.
    if (!steps.empty()) SeekSteps(std::max(t, 0.0f) * legSeconds);
    if (!start) return;
    const Vec4 value = ValueAt(*start, t);
    Write(value);
    onValue(value.x);
}

void TweenState::SeekSteps(double time) {
    const int run = m_run;
    if (time < std::exchange(m_stepsTime, time)) {
        // Latest first, so that each step hands the value back as it found it.
        for (std::size_t i = steps.size(); i-- > 0 && steps[i].startsAt > time;) steps[i].tween->Rewind();
    }
    // A step's callback may restart or kill this sequence, which changes `m_run` and ends the
    // loop.
    for (std::size_t i = 0; i < steps.size() && steps[i].startsAt <= time + kTimeSlack && run == m_run; ++i) {
        TweenState& step = *steps[i].tween;
        if (step.IsAlive()) step.Seek(std::max(time - steps[i].startsAt, 0.0));
    }
}

void TweenState::Rewind() {
    if (!std::exchange(m_hasBegun, false)) return;
    m_leg = 0;
    isComplete = false;
    SeekSteps(kNotReached);
    if (start && IsAlive()) Write(*start);
}

float TweenState::Eased(float progress) const {
    if (!easeCurve.keys.empty()) return easeCurve.Evaluate(progress * easeCurve.keys.back().time);
    return Evaluate(ease.value_or(isDescriptor ? Ease::Linear : Ease::OutQuad), progress, overshoot);
}

Vec4 TweenState::ValueAt(Vec4 from, float t) const {
    if (path) return path(from, end, t);
    return t == 1.0f ? end : LerpUnclamped(from, end, t);
}

void TweenState::Write(Vec4 value) {
    if (!channel.set) return;
    const bool isWhole = channel.mask == Vec4(1.0f);
    // Takes the other axes from the current value, so that tweens of different axes can run side
    // by side.
    channel.set(isWhole ? value : glm::mix(channel.get().numbers, value, glm::bvec4(channel.mask)));
}

void TweenState::Restart() {
    ++m_run;
    Rewind();
    elapsed = 0.0;
    isPaused = false;
}

void TweenState::Kill(Completion completion) {
    if (std::exchange(isKilled, true)) return;
    ++m_run;
    if (completion == Completion::Run && !isComplete) onComplete();
    onKill();
}

void TweenState::AddStep(float startsAt, std::shared_ptr<TweenState> step) {
    step->isStep = true;
    if (step->legs == kForever) step->legs = 1;
    // `Seek` knows nothing of delays, so a step's delay moves its start: inserted at 1 with a
    // delay of 0.5 and 2 seconds long, it runs from 1.5 to 3.5.
    startsAt += step->delay;
    legSeconds = std::max(legSeconds, startsAt + static_cast<float>(step->TotalSeconds()));
    steps.insert(std::ranges::upper_bound(steps, startsAt, {}, &Step::startsAt), {startsAt, std::move(step)});
}

void TweenState::Release() {
    isKilled = true;
    for (const Step& step : steps) step.tween->Release();
    steps.clear();
    channel = {};
    path = nullptr;
    onStart = onUpdate = onLoop = onComplete = onKill = nullptr;
    onValue = nullptr;
}

TweenSystem::~TweenSystem() {
    for (const auto& tween : m_tweens) tween->Release();
}

std::shared_ptr<TweenState> TweenSystem::Create(const Object& subject, TweenKind kind) {
    const auto& tween = m_tweens.emplace_back(std::make_shared<TweenState>());
    tween->subject = &subject;
    tween->targetLife = TargetLife(subject);
    tween->serial = ++m_lastSerial;
    tween->kind = kind;
    return tween;
}

std::vector<TweenHandle> TweenSystem::Select(const std::function<bool(const TweenState&)>& test) const {
    std::vector<TweenHandle> selected;
    for (const auto& tween : m_tweens) {
        if (!tween->isStep && tween->IsAlive() && test(*tween)) selected.emplace_back(tween);
    }
    return selected;
}

void TweenSystem::OnUpdate() {
    // What the callbacks start waits for the next frame.
    for (std::size_t i = 0, count = m_tweens.size(); i < count; ++i) {
        // Callbacks may add tweens and so move the vector's storage, but the state itself stays
        // put.
        TweenState& tween = *m_tweens[i];
        if (tween.isStep || tween.isPaused || tween.isComplete || !tween.IsAlive()) continue;
        try {
            tween.Advance(Time::Delta());
        } catch (const std::exception& fault) {
            ReportFault(fault, tween.subject);
            // Ends the failed tween without further callbacks, and the others still get their
            // turn.
            tween.isKilled = true;
        }
    }
    std::erase_if(m_tweens, [](const auto& tween) {
        // The sequence that took the step holds it from now on.
        if (tween->isStep) return true;
        if (!tween->IsAlive()) tween->Release();
        return tween->isKilled;
    });
}

}  // namespace engine::detail
