#include "effects/characters/CarCharacterAnimation.h"

#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "engine/tween/Tweens.h"

using namespace engine;

ENGINE_TYPE(CarCharacterAnimation);

namespace {

constexpr float kShutEyeScale = 0.05f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kEyebrowSeconds = 0.2f;
// Ranges.
constexpr Vec2 kMouthWidth{0.5f, 1.1f};
constexpr Vec2 kMouthHeight{0.1f, 0.5f};
constexpr Vec2 kMouthSeconds{0.08f, 0.2f};
constexpr Vec2 kMouthWidthDelay{0.05f, 0.1f};
constexpr Vec2 kEyebrowHeight{1.25f, 1.5f};

TweenHandle ThereAndBack(const TweenHandle& tween, Ease ease = Ease::InOutSine) {
    return tween.SetPingPong(1).SetEase(ease);
}

}  // namespace

void CarCharacterAnimation::Describe(Schema<CarCharacterAnimation>& schema) {
    schema.Field("parent", &CarCharacterAnimation::parent)
        .Field("useSVGOld", &CarCharacterAnimation::useSVGOld)
        .Field("bodyRenderer", &CarCharacterAnimation::bodyRenderer)
        .Field("bodySpriteRend", &CarCharacterAnimation::bodySpriteRend)
        .Field("eyes", &CarCharacterAnimation::eyes)
        .Field("mouth", &CarCharacterAnimation::mouth)
        .Field("eyebrows", &CarCharacterAnimation::eyebrows)
        .Field("wheels", &CarCharacterAnimation::wheels)
        .Field("eyesMinMaxTime", &CarCharacterAnimation::eyesMinMaxTime)
        .Field("mouthMinMaxTime", &CarCharacterAnimation::mouthMinMaxTime)
        .Field("eyebrowsMinMaxTime", &CarCharacterAnimation::eyebrowsMinMaxTime)
        .Field("inverse", &CarCharacterAnimation::inverse)
        .Field("eventStartedSound", &CarCharacterAnimation::eventStartedSound)
        .Field("goodFeedbackSound", &CarCharacterAnimation::goodFeedbackSound)
        .Field("endEventSound", &CarCharacterAnimation::endEventSound)
        .Action("SetInverted", &CarCharacterAnimation::SetInverted)
        .Action("SetOrderInLayer", kListAction<&CarCharacterAnimation::SetOrderInLayer>)
        .Action("TweenWheels", kListAction<&CarCharacterAnimation::TweenWheels>);
}

void CarCharacterAnimation::OnWake() {
    for (SpriteRenderer* part : GetAllInChildren<SpriteRenderer>()) m_bodyPartRends.emplace_back(part);
    for (const Transform* wheel : wheels) {
        if (wheel) m_wheelSVGOldRends.emplace_back(wheel->Get<VectorRenderer>());
    }
}

void CarCharacterAnimation::OnStart() {
    if (!parent) parent = &GetTransform();
    m_eyesTimer.Restart(eyesMinMaxTime);
    m_mouthTimer.Restart(mouthMinMaxTime);
    m_eyebrowsTimer.Restart(eyebrowsMinMaxTime);
    SetInverted(inverse);
}

void CarCharacterAnimation::OnUpdate() {
    if (m_eyesTimer.Tick(Time::Delta(), eyesMinMaxTime)) Blink();
    if (m_mouthTimer.Tick(Time::Delta(), mouthMinMaxTime)) Talk();
    if (m_eyebrowsTimer.Tick(Time::Delta(), eyebrowsMinMaxTime)) RaiseEyebrows();
    if (inverse != m_lastInverted) SetInverted(inverse);
}

void CarCharacterAnimation::Blink() {
    for (Transform* eye : eyes) ThereAndBack(Tweens::ScaleY(eye, kShutEyeScale, kBlinkSeconds), Ease::Linear);
}

void CarCharacterAnimation::Talk() {
    const Vec2 shape{Random::Range(kMouthWidth), Random::Range(kMouthHeight)};
    ThereAndBack(Tweens::ScaleX(mouth, shape.x, Random::Range(kMouthSeconds)))
        .SetDelay(Random::Range(kMouthWidthDelay));
    ThereAndBack(Tweens::ScaleY(mouth, shape.y, Random::Range(kMouthSeconds)));
}

void CarCharacterAnimation::RaiseEyebrows() {
    ThereAndBack(Tweens::ScaleY(eyebrows, Random::Range(kEyebrowHeight), kEyebrowSeconds));
}

void CarCharacterAnimation::SetInverted(bool inverted) {
    const Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({inverted ? -std::abs(scale.x) : std::abs(scale.x), scale.y, 1.0f});
    inverse = m_lastInverted = inverted;
}

void CarCharacterAnimation::SetOrderInLayer(int order, std::string_view sortingLayer) {
    const auto place = [sortingLayer](Renderer* renderer, int newOrder) {
        if (!renderer) return;
        renderer->SetSortingOrder(newOrder);
        if (!sortingLayer.empty()) renderer->SetSortingLayer(sortingLayer);
    };
    Renderer* body = useSVGOld ? static_cast<Renderer*>(bodyRenderer.Get()) : bodySpriteRend.Get();
    for (Renderer* wheel : m_wheelSVGOldRends) {
        const bool isBehind = wheel && body && wheel->SortingOrder() < body->SortingOrder();
        place(wheel, isBehind ? order - 1 : order + 1);
    }
    for (Renderer* part : m_bodyPartRends) place(part, order + 1);
    place(body, order);
}

void CarCharacterAnimation::TweenWheels(float timeOrSpeed, float degreesToAdd, Ease ease, float delay,
                                        bool setSpeedBased) {
    for (Transform* wheel : wheels) {
        const TweenHandle turn = Tweens::LocalRotateZ(wheel, -degreesToAdd, timeOrSpeed, Turn::Literal).SetRelative();
        turn.SetEase(ease).SetDelay(delay).SetTarget(&GetTransform());
        if (setSpeedBased) turn.SetSpeedBased();
    }
}
