/*
 * Turns fields written in content into one tween on the component's own object and plays it.
 * `CreateTween` undoes and ends the tween before, asks `Make` for one that suits `type`, and adds
 * the delay, loops and other shared settings. `Play` creates a tween only when there is none to
 * resume, so a stopped or finished animation starts anew while a paused one goes on.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

ENGINE_TYPE(engine::TweenAnimation);

namespace engine {

void TweenAnimation::Describe(Schema<TweenAnimation>& schema) {
    schema.Field("type", &TweenAnimation::type)
        .Field("to", &TweenAnimation::to)
        .Field("color", &TweenAnimation::color)
        .Field("relative", &TweenAnimation::relative)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("yoyo", &TweenAnimation::yoyo)
        .Field("vibrato", &TweenAnimation::vibrato)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("onComplete", &TweenAnimation::onComplete)
        .Action("Play", &TweenAnimation::Play)
        .Action("Stop", &TweenAnimation::Stop);
}

void TweenAnimation::OnStart() {
    if (autoPlay) Play();
}

TweenHandle TweenAnimation::CreateTween() {
    // Only `Restart` puts the start value back; `Stop` alone would leave the object half way, and
    // the new tween would take that as its start.
    if (m_tween.IsPlaying()) m_tween.Restart();
    Stop();
    m_tween = Make().SetDelay(delay).SetLoops(loops, yoyo ? Loop::Yoyo : Loop::Restart).Pause();
    // Left unset, this keeps the ease that came with the tween from `Make`, such as the linear one
    // of a jump or shake.
    if (ease) m_tween.SetEase(*ease);
    if (relative) m_tween.SetRelative();
    if (!autoKill) m_tween.KeepAlive();
    return m_tween.OnComplete({this, [this] { onComplete.Invoke(); }});
}

void TweenAnimation::Play() {
    if (!m_tween || m_tween.IsComplete()) CreateTween();
    m_tween.Play();
}

TweenHandle TweenAnimation::Make() const {
    Transform& self = GetTransform();
    switch (type) {
        case Type::Move:
            return Tweens::Move(self, to, duration);
        case Type::LocalMove:
            return Tweens::LocalMove(self, to, duration);
        case Type::Jump:
            // A relative end is added to the start later, so a zero offset and the current
            // position both mean a jump on the spot, `to.y` high.
            return Tweens::LocalJump(self, relative ? Vec3(0.0f) : self.LocalPosition(), to.y, 1, duration);
        case Type::Scale:
            return Tweens::Scale(self, to, duration);
        case Type::Rotate:
            // `Literal` lets a relative turn of 360 go all the way round, where the shortest turn
            // to that angle is none at all.
            return Tweens::LocalRotateZ(self, to.z, duration, relative ? Turn::Literal : Turn::Shortest);
        case Type::Fade:
            return Tweens::Fade(Get<Renderer>(), to.x, duration);
        case Type::Tint:
            return Tweens::Tint(Get<Renderer>(), color, duration);
        case Type::PunchPosition:
            return Tweens::PunchPosition(self, to, duration, {vibrato});
        case Type::PunchScale:
            return Tweens::PunchScale(self, to, duration, {vibrato});
        case Type::PunchRotation:
            return Tweens::PunchRotation(self, {0, 0, to.z}, duration, {vibrato});
        case Type::ShakePosition:
            return Tweens::ShakePosition(self, to, duration, {vibrato});
        case Type::ShakeScale:
            return Tweens::ShakeScale(self, to, duration, {vibrato});
        case Type::ShakeRotation:
            return Tweens::ShakeRotation(self, to.z, duration, {vibrato});
    }
    return {};
}

}  // namespace engine
