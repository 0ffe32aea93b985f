/*
 * Each palette row pairs a colour of the drawing with its replacements, and one shared column
 * index picks the replacement in every row. Both updates end in Show, which hands the renderer a
 * full list of substitutions, either once or at each step of a fade.
 */
#include "world/props/SVGSwapColor.h"

#include "engine/core/Core.h"
#include "engine/render/PictureRenderer.h"
#include "framework/data/DataManager.h"
#include "world/props/ColorFade.h"

using namespace engine;

ENGINE_TYPE(SL::SVGSwapColor);

namespace SL {

void SVGSwapColor::ColorsAndSubstitutes::Describe(Schema<ColorsAndSubstitutes>& schema) {
    schema.Field("originalColor", &ColorsAndSubstitutes::originalColor)
        .Field("newColors", &ColorsAndSubstitutes::newColors);
}

void SVGSwapColor::Describe(Schema<SVGSwapColor>& schema) {
    schema.Field("changeColorAtStart", &SVGSwapColor::changeColorAtStart)
        .Field("colorsToChange", &SVGSwapColor::colorsToChange)
        .Field("useRandom", &SVGSwapColor::useRandom)
        .Field("currentIndex", &SVGSwapColor::currentIndex);
}

void SVGSwapColor::OnStart() {
    if (changeColorAtStart) UpdateColors(useRandom, false);
}

void SVGSwapColor::UpdateColors(bool drawsColumn, bool tweenColors) {
    const int choices = std::min(static_cast<int>(colorsToChange.size()), ColumnCount());
    UpdateColors(drawsColumn ? PW::DataManager::GetRandomRange(0, choices) : currentIndex, tweenColors);
}

void SVGSwapColor::UpdateColors(int index, bool tweenColors) {
    // Without a renderer, or if a row is empty, currentIndex keeps its old value too.
    if (!Get<PictureRenderer>() || ColumnCount() == 0) return;
    currentIndex = Clamp(index, 0, ColumnCount() - 1);
    // A fade that is still running would overwrite the new colours at its next step.
    m_fade.Stop();
    if (tweenColors) {
        m_fade = Start(FadeCR());
    } else {
        Show(1.0f);
    }
}

int SVGSwapColor::ColumnCount() const {
    const auto columns = [](const ColorsAndSubstitutes& entry) { return static_cast<int>(entry.newColors.size()); };
    // The shortest row sets the limit, so Show can index every row. Rows of 3 and 5 colours give 3
    // columns, and a requested index of 7 becomes 2.
    return colorsToChange.empty() ? 0 : columns(*std::ranges::min_element(colorsToChange, {}, columns));
}

Routine SVGSwapColor::FadeCR() {
    for (int step = 0; step < ColorFade::kSteps; ++step) {
        Show(ColorFade::ProgressAt(step));
        co_await Seconds(ColorFade::kStepSeconds);
    }
    // The fade ends exactly on the target, whatever progress the last step had.
    Show(1.0f);
}

void SVGSwapColor::Show(float progress) {
    std::vector<ColorSubstitution> pairs;
    for (const auto& [original, columns] : colorsToChange) {
        const Color target = columns[currentIndex];
        pairs.push_back({original, progress < 1.0f ? Lerp(original, target, progress) : target});
    }
    if (auto* renderer = Get<PictureRenderer>()) renderer->SetColorSubstitutions(pairs);
}

}  // namespace SL
