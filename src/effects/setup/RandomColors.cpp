/*
 * Gives renderers a random colour or alpha when their object starts or is enabled, or on request.
 * RandomColorSetter holds the shared steps: it draws a number, asks the derived type for the
 * colour at that point through ColorAt, applies it and switches itself off. The other two types
 * work alone, one picking from a list and one going over all sprites below it.
 */
#include "effects/setup/RandomColors.h"

#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "framework/data/DataManager.h"

using namespace engine;

ENGINE_TYPE(SL::RandomSpriteColor);
ENGINE_TYPE(SetRandomColorAtStartBetweenTwoColors);
ENGINE_TYPE(SetRandomColorFromGradient);
ENGINE_TYPE(SetRandomAlphaForChildren);

namespace {

/// Lets the top of an alpha range be drawn too.
constexpr float kAlphaMargin = 0.01f;

void Tint(const Component& owner, Color color) {
    Renderer* renderer = owner.Get<SpriteRenderer>();
    // The vector renderer is tried only when there is no sprite renderer; with neither, nothing
    // happens.
    if (!renderer) renderer = owner.Get<VectorRenderer>();
    if (renderer) renderer->SetColor(color);
}

}  // namespace

namespace SL {

void RandomSpriteColor::Describe(Schema<RandomSpriteColor>& schema) {
    schema.Field("colors", &RandomSpriteColor::colors);
}

void RandomSpriteColor::OnStart() {
    // An empty list leaves the renderer's colour alone and avoids an index into nothing.
    if (!colors.empty()) Tint(*this, colors[PW::DataManager::GetRandomRange(0, static_cast<int>(colors.size()))]);
}

}  // namespace SL

void RandomColorSetter::Describe(Schema<RandomColorSetter>& schema) {
    schema.Field("setChildren", &RandomColorSetter::setChildren).Action("Set", &RandomColorSetter::Set);
}

void RandomColorSetter::Set() {
    // One draw serves the object and its children, so they all match.
    const Color color = ColorAt(Random::Value());
    Tint(*this, color);
    if (setChildren) {
        for (SpriteRenderer* sprite : GetAllInChildren<SpriteRenderer>()) sprite->SetColor(color);
    }
    // Being disabled is what lets a later enable reach OnEnable again, where the gradient type can
    // draw a new colour.
    SetEnabled(false);
}

void SetRandomColorAtStartBetweenTwoColors::Describe(Schema<SetRandomColorAtStartBetweenTwoColors>& schema) {
    schema.Inherit<RandomColorSetter>()
        .Field("minColor", &SetRandomColorAtStartBetweenTwoColors::minColor)
        .Field("maxColor", &SetRandomColorAtStartBetweenTwoColors::maxColor);
}

void SetRandomColorFromGradient::Describe(Schema<SetRandomColorFromGradient>& schema) {
    schema.Inherit<RandomColorSetter>()
        .Field("gradient", &SetRandomColorFromGradient::gradient)
        .Field("setOnStart", &SetRandomColorFromGradient::setOnStart)
        .Field("setOnOnEnable", &SetRandomColorFromGradient::setOnOnEnable);
}

void SetRandomColorFromGradient::OnStart() {
    if (setOnStart) Set();
}

void SetRandomColorFromGradient::OnEnable() {
    if (setOnOnEnable) Set();
}

void SetRandomAlphaForChildren::Describe(Schema<SetRandomAlphaForChildren>& schema) {
    schema.Field("setAlpha", &SetRandomAlphaForChildren::setAlpha)
        .Field("minMaxAlpha", &SetRandomAlphaForChildren::minMaxAlpha)
        .Field("setColor", &SetRandomAlphaForChildren::setColor)
        .Field("color", &SetRandomAlphaForChildren::color)
        .Action("SetAlpha", &SetRandomAlphaForChildren::SetAlpha);
}

void SetRandomAlphaForChildren::OnStart() {
    // Without setAlpha nothing happens at the start, even with setColor on, and the component
    // stays enabled. The SetAlpha action can still apply the colour later.
    if (!setAlpha) return;
    SetAlpha();
    SetEnabled(false);
}

void SetRandomAlphaForChildren::SetAlpha() {
    for (SpriteRenderer* sprite : GetAllInChildren<SpriteRenderer>(Inactive::Include)) {
        // The colour goes first, because it brings its own alpha, which would overwrite the one
        // drawn below.
        if (setColor) sprite->SetColor(color);
        if (setAlpha) sprite->SetAlpha(Random::Range(minMaxAlpha.x, minMaxAlpha.y + kAlphaMargin));
    }
}
