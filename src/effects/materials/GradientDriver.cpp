#include "effects/materials/GradientDriver.h"

#include <utility>

#include "engine/content/ListAction.h"
#include "engine/core/Core.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/modular/Variables.h"

using namespace engine;

namespace {

std::optional<Color> ColorOf(const GradientDriver::Variable& variable) {
    return variable ? std::optional(variable->color()) : std::nullopt;
}

}  // namespace

void GradientDriver::Describe(Schema<GradientDriver>& schema) {
    schema.Field("isUIImage", &GradientDriver::isUIImage)
        .Field("alpha", &GradientDriver::alpha)
        .Action("SetAlpha", &GradientDriver::SetAlpha)
        .Action("TweenAlpha", kListAction<&GradientDriver::TweenAlpha>);
}

void GradientDriver::OnStart() {
    SetAlpha(alpha);
    m_lastAlpha = alpha;
}

void GradientDriver::SetAlpha(float newAlpha) {
    alpha = newAlpha;
    if (ValueBlock* values = Destination()) values->SetFloat("_Alpha", alpha);
    Apply();
}

void GradientDriver::FollowAlpha() {
    if (std::exchange(m_lastAlpha, alpha) != alpha) SetAlpha(alpha);
}

void GradientDriver::TweenAlpha(float target, float animTime) {
    AlphaTween(target, animTime).AsDescriptor();
}

TweenHandle GradientDriver::AlphaTween(float target, float animTime) {
    return Tweens::Value(this, alpha, target, animTime, [this](float value) { SetAlpha(value); });
}

ValueBlock* GradientDriver::Destination() {
    if (!isUIImage) return Get<Renderer>() ? &m_block : nullptr;
    Image* image = Get<Image>();
    return image ? &image->EditSharedMaterial() : nullptr;
}

ValueBlock* GradientDriver::ColorDestination() {
    ValueBlock* values = Destination();
    if (!values && !isUIImage) Log::Error("Could not set colors");
    return values;
}

void GradientDriver::Apply() {
    if (Renderer* renderer = isUIImage ? nullptr : Get<Renderer>()) renderer->Values() = m_block;
}

void TwoColorGradient::SetColors(const Variable& start, const Variable& end) {
    Write({ColorOf(start), ColorOf(end)});
}

void TwoColorGradient::Follow(Color start, Color end) {
    const std::array colors{start, end};
    if (std::exchange(m_lastColors, colors) != colors) SetColors(start, end);
}

void TwoColorGradient::Follow(const Variable& start, const Variable& end) {
    if (start && end) Follow(start->color(), end->color());
}

void TwoColorGradient::Write(const std::array<std::optional<Color>, 2>& colors) {
    ValueBlock* values = ColorDestination();
    for (std::size_t i = 0; values && i < colors.size(); ++i) {
        if (const std::optional<Color>& color = colors[i]) values->SetColor(kTwoColors[i], *color);
    }
    Apply();
}

void ThreeColorGradient::SetColors(const Variable& top, const Variable& middle, const Variable& bottom) {
    Write({ColorOf(top), ColorOf(middle), ColorOf(bottom)});
}

void ThreeColorGradient::Write(const std::array<std::optional<Color>, 3>& colors) {
    ValueBlock* values = ColorDestination();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::optional<Color>& color = colors[i];
        if (!color) continue;
        if (values) values->SetColor(kThreeColors[i], *color);
        m_lastColors[i] = *color;
    }
    Apply();
}
