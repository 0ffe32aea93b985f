#pragma once

// Private to the tween module.

#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Curve.h"
#include "engine/tween/Tweens.h"

namespace engine::detail {

/// One tween or sequence: a timeline of legs, each of which maps progress onto a value or onto its steps.
struct TweenState {
    /// The value at eased progress `t`, where that is not a straight line.
    using Path = std::function<Vec4(Vec4 start, Vec4 end, float t)>;

    struct Step {
        float startsAt;
        std::shared_ptr<TweenState> tween;
    };

    static constexpr double kNotReached = -1.0;

    bool IsAlive() const { return !isKilled && subject && targetLife.IsAlive(); }
    SceneObject* GetObject() const;
    /// Infinite for an endless one.
    double TotalSeconds() const;

    void Advance(float deltaSeconds);
    /// Shows the tween as it is `time` after its delay, and runs the callbacks passed on the way.
    void Seek(double time);
    void Restart();
    void Kill(Completion completion);
    void Write(Vec4 value);
    void AddStep(float startsAt, std::shared_ptr<TweenState> step);
    /// Lets go of all that it captured, which may include its own handle.
    void Release();

    Ref<const Object> subject;
    Lifetime targetLife;
    int serial = 0;
    std::optional<std::int64_t> id;
    TweenKind kind = TweenKind::Value;

    TweenChannel channel;
    Path path;
    std::optional<Vec4> start;
    Vec4 end{0.0f};

    std::vector<Step> steps;  ///< In order of their start.
    float lastAppendedAt = 0.0f;

    float legSeconds = 0.0f;
    float speed = 0.0f;  ///< When positive, it decides `legSeconds` once the start is known.
    float delay = 0.0f;
    int legs = 1;
    Loop loop = Loop::Restart;
    std::optional<Ease> ease;
    float overshoot = kDefaultOvershoot;
    Curve easeCurve;

    Callback<> onStart, onUpdate, onLoop, onComplete, onKill;
    Callback<float> onValue;

    bool isDescriptor = false;
    bool isRelative = false;
    bool isKeptAlive = false;
    bool isStep = false;
    bool isPaused = false;
    bool isComplete = false;
    bool isKilled = false;

    double elapsed = 0.0;  ///< The delay included.

private:
    void Begin();
    void Finish();
    void ShowLeg(int leg, float progress);
    void SeekSteps(double time);
    /// Puts the start value back, silently.
    void Rewind();
    float Eased(float progress) const;
    Vec4 ValueAt(Vec4 from, float t) const;

    bool m_hasBegun = false;
    double m_stepsTime = kNotReached;
    int m_leg = 0;
    /// Changes with each restart or kill, which tells a Seek under way that a callback has overtaken it.
    int m_run = 0;
};

/// What tells one target from another. A scene object stands for its transform.
Lifetime TargetLife(const Object& target);

class TweenSystem final : public System {
public:
    ~TweenSystem() override;

    std::shared_ptr<TweenState> Create(const Object& subject, TweenKind kind);
    /// The live ones that are no step of a sequence and pass the test, oldest first.
    std::vector<TweenHandle> Select(const std::function<bool(const TweenState&)>& test) const;

private:
    SystemOrder Order() const override { return SystemOrder::Tweens; }
    void OnUpdate() override;

    std::vector<std::shared_ptr<TweenState>> m_tweens;
    int m_lastSerial = 0;
};

}  // namespace engine::detail
