#pragma once

#include "engine/content/ActionList.h"
#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

/// A tween of its own object, written in content; docs/content/tweens.md explains the fields.
class TweenAnimation : public Component {
public:
    enum class Type {
        Move,
        LocalMove,
        Jump,
        Scale,
        Rotate,
        Fade,
        Tint,
        PunchPosition,
        PunchScale,
        PunchRotation,
        ShakePosition,
        ShakeScale,
        ShakeRotation,
    };

    Type type = Type::Scale;
    Vec3 to{0.0f};
    Color color;
    bool relative = false;
    float duration = 1.0f;
    float delay = 0.0f;
    std::optional<Ease> ease;
    int loops = 1;
    bool yoyo = false;
    int vibrato = 10;
    bool autoPlay = true;
    bool autoKill = true;
    ActionList<> onComplete;

    static void Describe(Schema<TweenAnimation>& schema);

    /// Makes the tween anew, paused. One that is still under way is undone first, so that repeats don't drift.
    TweenHandle CreateTween();
    /// Plays the tween that was made last, or a new one if that is over.
    void Play();
    void Stop() { m_tween.Kill(); }

private:
    void OnStart() override;
    void OnDestroy() override { Stop(); }
    TweenHandle Make() const;

    TweenHandle m_tween;
};

}  // namespace engine
