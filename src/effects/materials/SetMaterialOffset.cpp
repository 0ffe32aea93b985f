/*
 * Moves the offset of one named texture, at once or over time. The setters and tweens for one axis
 * read the other axis first and pass on a full pair. All the tweens meet in Slide, which calls
 * SetOffset on each step.
 */
#include "effects/materials/SetMaterialOffset.h"

#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "framework/tween/Tween.h"

using namespace engine;

ENGINE_TYPE(SetMaterialOffset);

void SetMaterialOffset::Describe(Schema<SetMaterialOffset>& schema) {
    using TweenOneAxis = void (SetMaterialOffset::*)(float, float, float);
    // TweenYOffset has two overloads, so the cast to TweenOneAxis is needed to pick the one with
    // three floats for the action.
    schema.Field("m_textureName", &SetMaterialOffset::m_textureName)
        .Action("SetOffset", &SetMaterialOffset::SetOffset)
        .Action("SetXOffset", &SetMaterialOffset::SetXOffset)
        .Action("SetYOffset", &SetMaterialOffset::SetYOffset)
        .Action("TweenOffset", kListAction<&SetMaterialOffset::TweenOffset>)
        .Action("TweenXOffset", kListAction<&SetMaterialOffset::TweenXOffset>)
        .Action("TweenYOffset", kListAction<static_cast<TweenOneAxis>(&SetMaterialOffset::TweenYOffset)>);
}

Vec2 SetMaterialOffset::Offset() const {
    const Renderer* renderer = Get<Renderer>();
    // Zero when there is no renderer, so callers need no check of their own.
    return renderer ? renderer->SharedMaterial()->GetTextureOffset(m_textureName) : Vec2(0.0f);
}

void SetMaterialOffset::SetOffset(Vec2 offset) {
    if (auto* renderer = Get<Renderer>()) renderer->OwnMaterial().SetTextureOffset(m_textureName, offset);
}

void SetMaterialOffset::TweenOffset(Vec2 targetOffset, float time, float delay) {
    Slide(targetOffset, time, delay, false);
}

void SetMaterialOffset::TweenXOffset(float targetXOffset, float time, float delay) {
    // The y value is fixed now and written again on each step, so a change to y during the tween
    // is overwritten. From (0.2, 0.5) with a target of 1, the texture slides to (1, 0.5).
    Slide({targetXOffset, Offset().y}, time, delay, false);
}

void SetMaterialOffset::TweenYOffset(float targetYOffset, float time, float delay) {
    Slide({Offset().x, targetYOffset}, time, delay, true);
}

void SetMaterialOffset::TweenYOffset(float startValue, float targetYOffset, float time, float delay) {
    // Must come before Slide, which reads the current offset as its starting point.
    SetYOffset(startValue);
    Slide({Offset().x, targetYOffset}, time, delay, false);
}

/// The last step lands on the target. A completion that did so would also run at once when a tween is replaced.
void SetMaterialOffset::Slide(Vec2 target, float time, float delay, bool logsSteps) {
    if (!Get<Renderer>()) return;
    const auto step = [this, logsSteps](Vec2 offset) {
        SetOffset(offset);
        if (logsSteps) Log::Info("Debug", "value: {}", offset.y);
    };
    // Offset() is read as this line runs, not when the delay ends, so a change made during the
    // delay does not move the starting point.
    PW::Tween::Launch(Tweens::Value(this, Offset(), target, time, step).SetEase(Ease::InOutSine).SetDelay(delay));
}
