/*
 * A swap makes the new list the current one and writes it to the renderer's per-object values, at
 * once or in steps from the previous list. At the start the list comes from a random palette, or
 * from baseColors if there is none to draw.
 */
#include "world/props/SwapColour.h"

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "framework/data/DataManager.h"
#include "world/props/ColorFade.h"

using namespace engine;

ENGINE_TYPE(SL::SwapColour);

namespace SL {
namespace {

constexpr std::array kColorNames{"_Color1", "_Color2", "_Color3", "_Color4", "_Color5"};

}  // namespace

void SwapColour::colorPalettes::Describe(Schema<colorPalettes>& schema) {
    schema.Field("colors", &colorPalettes::colors);
}

void SwapColour::Describe(Schema<SwapColour>& schema) {
    schema.Field("swapRandomColourAtStart", &SwapColour::swapRandomColourAtStart)
        .Field("baseColors", &SwapColour::baseColors)
        .Field("palettes", &SwapColour::palettes);
}

void SwapColour::OnStart() {
    const int choices = swapRandomColourAtStart ? static_cast<int>(palettes.size()) : 0;
    SwapColor(choices > 0 ? palettes[PW::DataManager::GetRandomRange(0, choices)].colors : baseColors, false);
}

void SwapColour::SwapColor(Colors colorArray, bool tweenColors) {
    // baseColors holds the target from here on, even during a fade. A second swap therefore fades
    // from that target, not from the mix on screen.
    Colors oldColors = std::exchange(baseColors, std::move(colorArray));
    m_fade.Stop();
    if (tweenColors) {
        m_fade = Start(FadeCR(std::move(oldColors)));
    } else {
        // With an empty start list Show takes the new colours as they are.
        Show({}, 1.0f);
    }
}

// The old colours are taken by value, because the routine outlives the call that starts it.
Routine SwapColour::FadeCR(Colors oldColors) {
    for (int step = 0; step < ColorFade::kSteps; ++step) {
        Show(oldColors, ColorFade::ProgressAt(step));
        co_await Seconds(ColorFade::kStepSeconds);
    }
}

/// A colour that `from` lacks shows as it will be.
void SwapColour::Show(const Colors& from, float progress) {
    auto* renderer = Get<Renderer>();
    if (!renderer) return;
    // Of seven colours the first five are used. With two, the other three properties stay
    // untouched.
    for (std::size_t i = 0; i < std::min(kColorNames.size(), baseColors.size()); ++i) {
        const Color color = i < from.size() ? Lerp(from[i], baseColors[i], progress) : baseColors[i];
        renderer->Values().SetColor(kColorNames[i], color);
    }
}

}  // namespace SL
