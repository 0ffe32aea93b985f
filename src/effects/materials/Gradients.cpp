/*
 * Drives gradient shaders with two or three colours and an alpha, passing values through the
 * destination that the base class picks. One component writes its colours once at start; the
 * others compare their colours on each update and write after a change. Those colours come from
 * shared variables or from the component's own fields. Values set on a destination take effect
 * with Apply, so a method that writes several colours can set them all first and apply once.
 */
#include "effects/materials/Gradients.h"

#include <utility>

#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "framework/modular/Variables.h"
#include "framework/tween/Tween.h"

using namespace engine;

ENGINE_TYPE(SpriteGradient);
ENGINE_TYPE(SpritesGradientShaderController);
ENGINE_TYPE(SpritesGradientTripleShaderController);
ENGINE_TYPE(SpriteGradientModular);
ENGINE_TYPE(TripleSpriteGradientModularShaderController);

void SpriteGradient::Describe(Schema<SpriteGradient>& schema) {
    schema.Inherit<GradientDriver>()
        .Field("startColor", &SpriteGradient::startColor)
        .Field("endColor", &SpriteGradient::endColor)
        .Action("SetColors", kListAction<&SpriteGradient::SetColors>);
}

void SpriteGradient::OnStart() {
    // The base OnStart is not called here, so these two calls do all the start work of this
    // component.
    SetColors(startColor, endColor);
    SetAlpha(alpha);
}

// Leaves startColor and endColor as they were, so the fields keep the start values and not the
// colours last shown. Both colours are set before the single Apply. With no renderer or image the
// call does nothing.
void SpriteGradient::SetColors(Color start, Color end) {
    ValueBlock* values = Destination();
    if (!values) return;
    values->SetColor(kTwoColors.front(), start);
    values->SetColor(kTwoColors.back(), end);
    Apply();
}

void SpriteGradient::TweenAlpha(float target, float animTime) {
    PW::Tween::Launch(AlphaTween(target, animTime));
}

void SpritesGradientShaderController::Describe(Schema<SpritesGradientShaderController>& schema) {
    using Self = SpritesGradientShaderController;
    // TwoColorGradient has no Describe of its own, so the schema continues from GradientDriver.
    schema.Inherit<GradientDriver>()
        .Field("useModularVariables", &Self::useModularVariables)
        .Field("startColorVariable", &Self::startColorVariable)
        .Field("startColor", &Self::startColor)
        .Field("endColorVariable", &Self::endColorVariable)
        .Field("endColor", &Self::endColor);
}

void SpritesGradientShaderController::OnUpdate() {
    // The flag is read on each update, so switching the source at run time takes effect on the
    // next one.
    useModularVariables ? Follow(startColorVariable, endColorVariable) : Follow(startColor, endColor);
    FollowAlpha();
}

void SpritesGradientTripleShaderController::Describe(Schema<SpritesGradientTripleShaderController>& schema) {
    using Self = SpritesGradientTripleShaderController;
    schema.Inherit<GradientDriver>()
        .Field("useModular", &Self::useModular)
        .Field("topColor", &Self::topColor)
        .Field("middleColor", &Self::middleColor)
        .Field("bottomColor", &Self::bottomColor)
        .Field("colorTop", &Self::colorTop)
        .Field("colorMiddle", &Self::colorMiddle)
        .Field("colorBottom", &Self::colorBottom)
        .Action("TweenColor", kListAction<&Self::TweenColor>)
        .Action("TweenColors", kListAction<&Self::TweenColors>);
}

void SpritesGradientTripleShaderController::OnStart() {
    ThreeColorGradient::OnStart();
    // After this reset the first update sees a colour as changed if it differs from kClear, and
    // writes it. A colour that is exactly kClear is not written until it changes.
    m_lastColors.fill(kClear);
}

void SpritesGradientTripleShaderController::OnUpdate() {
    for (std::size_t i = 0; i < m_lastColors.size(); ++i) {
        Color& last = m_lastColors[i];
        // ColorChanged stores the new colour in `last` before SetColor reads it, so `last` is
        // already the colour to show. Example: `last` is clear and the top colour is red; the call
        // returns true, `last` becomes red, and red goes to "_TopColor". A missing variable skips
        // its own position while the others carry on.
        if (useModular ? ColorChanged(VariableAt(i), last) : ColorChanged(OwnColorAt(i), last))
            SetColor(last, kThreeColors[i], true);
    }
    FollowAlpha();
}

// Does not touch m_lastColors. A colour set from outside therefore stays until the followed colour
// for that property changes. Pass false for `applyPropertyBlock` to gather several colours, and
// true with the last one. Despite its name, `floatShaderName` names a colour property.
void SpritesGradientTripleShaderController::SetColor(Color color, std::string_view floatShaderName,
                                                     bool applyPropertyBlock) {
    if (ValueBlock* values = ColorDestination()) values->SetColor(floatShaderName, color);
    if (applyPropertyBlock) Apply();
}

bool SpritesGradientTripleShaderController::ColorChanged(Color color, Color& lastValue) {
    // std::exchange stores the new colour and returns the old one, so the comparison is old
    // against new even though `lastValue` has already been overwritten.
    return std::exchange(lastValue, color) != color;
}

bool SpritesGradientTripleShaderController::ColorChanged(const Variable& color, Color& lastValue) {
    // A missing variable ends the test early and leaves `lastValue` alone, so if it comes back
    // with the same colour nothing is written again.
    return color && ColorChanged(color->color(), lastValue);
}

// Animates the source of the colour, not the shader; OnUpdate notices each new value and writes
// it. With useModular the shared variable itself moves, so whatever else follows that variable
// changes too. The source is chosen when the tween starts, and switching useModular later does not
// redirect it.
TweenHandle SpritesGradientTripleShaderController::TweenColor(Color color, ColorPosition colorPosition, float time) {
    const auto position = static_cast<std::size_t>(colorPosition);
    if (!useModular) return Tweens::Field(this, OwnColorAt(position), color, time);
    const Variable variable = VariableAt(position);
    if (!variable) return {};
    // Both lambdas hold their own reference to the variable, so the tween stays with it even if
    // the field is given another one meanwhile.
    const auto get = [variable] { return variable->color(); };
    const auto set = [variable](Color value) { variable->SetRuntimeValue(value); };
    return Tweens::To(this, get, set, color, time);
}

void SpritesGradientTripleShaderController::TweenColors(Color topTargetColor, Color middleTargetColor,
                                                        Color bottomTargetColor, float time) {
    TweenColor(topTargetColor, ColorPosition::Top, time).SetEase(Ease::InOutSine);
    TweenColor(middleTargetColor, ColorPosition::Middle, time).SetEase(Ease::InOutSine);
    TweenColor(bottomTargetColor, ColorPosition::Bottom, time).SetEase(Ease::InOutSine);
}

// Positions run 0 top, 1 middle, 2 bottom, in step with ColorPosition and kThreeColors; reordering
// one means reordering all. The array holds pointers to the members, so the returned reference
// outlives it. Here `topColor` is the variable and `colorTop` the component's own colour.
const GradientDriver::Variable& SpritesGradientTripleShaderController::VariableAt(std::size_t position) const {
    return *std::array{&topColor, &middleColor, &bottomColor}[position];
}

Color& SpritesGradientTripleShaderController::OwnColorAt(std::size_t position) {
    return *std::array{&colorTop, &colorMiddle, &colorBottom}[position];
}

void SpriteGradientModular::Describe(Schema<SpriteGradientModular>& schema) {
    schema.Inherit<GradientDriver>()
        .Field("colorStart", &SpriteGradientModular::colorStart)
        .Field("colorEnd", &SpriteGradientModular::colorEnd);
}

void SpriteGradientModular::OnUpdate() {
    Follow(colorStart, colorEnd);
    FollowAlpha();
}

void TripleSpriteGradientModularShaderController::Describe(
    Schema<TripleSpriteGradientModularShaderController>& schema) {
    using Self = TripleSpriteGradientModularShaderController;
    schema.Inherit<GradientDriver>()
        .Field("useConstant", &Self::useConstant)
        .Field("colorTop", &Self::colorTop)
        .Field("colorMiddle", &Self::colorMiddle)
        .Field("colorBottom", &Self::colorBottom)
        .Field("colorTopConstant", &Self::colorTopConstant)
        .Field("colorMiddleConstant", &Self::colorMiddleConstant)
        .Field("colorBottomConstant", &Self::colorBottomConstant);
}

// Only compares. `lastValue` is a copy, so unlike its namesake in
// SpritesGradientTripleShaderController this leaves the caller's record unchanged.
bool TripleSpriteGradientModularShaderController::ColorChanged(const Variable& color, Color lastValue) {
    return color && ColorChanged(color->color(), lastValue);
}

void TripleSpriteGradientModularShaderController::OnUpdate() {
    if (useConstant) {
        Follow({colorTopConstant, colorMiddleConstant, colorBottomConstant});
    } else if (colorTop && colorMiddle && colorBottom) {
        Follow({colorTop->color(), colorMiddle->color(), colorBottom->color()});
    } else {
        // Returns before FollowAlpha, so while one variable is missing neither colours nor alpha
        // are followed, and the message is logged on each update.
        return Log::Info("Modular", "MODULES ARE NULL");
    }
    FollowAlpha();
}

void TripleSpriteGradientModularShaderController::Follow(const std::array<Color, 3>& colors) {
    // Compares the three as one, so a single changed colour sends all of them.
    if (colors != m_lastColors) SetColors(colors[0], colors[1], colors[2]);
}
