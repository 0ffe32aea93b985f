#include "effects/characters/SVGAnimatorSelecFrame.h"

#include "engine/core/Core.h"
#include "engine/render/VectorRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(SVGAnimatorSelecFrame);

namespace {

constexpr Vec2 kSquash{1.1f, 0.833f};
constexpr Vec2 kStretch{0.88f, 1.12f};
constexpr float kLastFrameDelay = 0.37f;

}  // namespace

void SVGAnimatorSelecFrame::Describe(Schema<SVGAnimatorSelecFrame>& schema) {
    schema.Field("frame", &SVGAnimatorSelecFrame::frame)
        .Field("resetAfterTime", &SVGAnimatorSelecFrame::resetAfterTime)
        .Field("timeToReset", &SVGAnimatorSelecFrame::timeToReset)
        .Field("resetToFirstFrameOnDisable", &SVGAnimatorSelecFrame::resetToFirstFrameOnDisable)
        .Field("doSequenceWhenSecondFrame", &SVGAnimatorSelecFrame::doSequenceWhenSecondFrame)
        .Field("animationUnit", &SVGAnimatorSelecFrame::animationUnit)
        .Action("SelectFrame", &SVGAnimatorSelecFrame::SelectFrame)
        .Action("SelectNextFrame", &SVGAnimatorSelecFrame::SelectNextFrame)
        .Action("SelectAfterTimer", &SVGAnimatorSelecFrame::SelectAfterTimer)
        .Action("ResetToFirstFrame", &SVGAnimatorSelecFrame::ResetToFirstFrame);
}

void SVGAnimatorSelecFrame::OnStart() {
    m_startScale = GetTransform().LocalScale();
    m_frameAnimator = Get<FrameAnimator>();
    if (m_frameAnimator) m_startFrame = m_frameAnimator->FrameIndex();
}

void SVGAnimatorSelecFrame::OnDisable() {
    if (resetToFirstFrameOnDisable) ResetToFirstFrame();
}

void SVGAnimatorSelecFrame::ResetToFirstFrame() {
    if (!m_frameAnimator) return;
    m_allow = true;
    m_bounce.Kill();
    m_frameAnimator->SetFrameIndex(m_startFrame);
    GetTransform().SetLocalScale({m_startScale, 0.0f});
}

void SVGAnimatorSelecFrame::SelectFrame() {
    if (!m_allow || !m_frameAnimator) return;
    m_allow = false;
    m_frameAnimator->SetFrameIndex(frame);
    if (resetAfterTime) {
        Start(LaterCR(timeToReset, &SVGAnimatorSelecFrame::ResetToFirstFrame));
    } else if (doSequenceWhenSecondFrame) {
        Bounce();
    }
}

void SVGAnimatorSelecFrame::Bounce() {
    m_bounce = Tweens::Scale(GetTransform(), m_startScale * kStretch, animationUnit).From(m_startScale * kSquash);
    m_bounce.SetEase(Ease::InOutSine).SetPingPong();
}

void SVGAnimatorSelecFrame::SelectNextFrame() {
    if (!m_allow || !m_frameAnimator) return;
    SelectNextFrameInternal();
    if (!resetAfterTime) return;
    m_resetAfterNext.Stop();
    m_resetAfterNext = Start(LaterCR(timeToReset, &SVGAnimatorSelecFrame::ResetToFirstFrame));
}

void SVGAnimatorSelecFrame::SelectNextFrameInternal() {
    const int next = m_frameAnimator->FrameIndex() + 1;
    if (next < LastFrame()) return m_frameAnimator->SetFrameIndex(next);
    Start(LaterCR(kLastFrameDelay, &SVGAnimatorSelecFrame::ShowLastFrame));
}

void SVGAnimatorSelecFrame::ShowLastFrame() {
    if (m_frameAnimator) m_frameAnimator->SetFrameIndex(LastFrame());
    m_allow = false;
}

int SVGAnimatorSelecFrame::LastFrame() const {
    return static_cast<int>(m_frameAnimator->frames.size()) - 1;
}

void SVGAnimatorSelecFrame::SelectAfterTimer(float time) {
    Start(LaterCR(time, &SVGAnimatorSelecFrame::SelectFrame));
}

Routine SVGAnimatorSelecFrame::LaterCR(float seconds, void (SVGAnimatorSelecFrame::*step)()) {
    co_await Seconds(seconds);
    (this->*step)();
}
