#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace SL {

/// Sets "_Color1" to "_Color5" for the renderer on its object.
class SwapColour : public engine::Component {
public:
    using Colors = std::vector<engine::Color>;

    struct colorPalettes {
        Colors colors;

        static void Describe(engine::Schema<colorPalettes>& schema);
    };

    bool swapRandomColourAtStart = true;
    Colors baseColors;  ///< Those in use.
    std::vector<colorPalettes> palettes;

    static void Describe(engine::Schema<SwapColour>& schema);

    void SwapColor(Colors colorArray, bool tweenColors);

private:
    void OnStart() override;

    engine::Routine FadeCR(Colors oldColors);
    void Show(const Colors& from, float progress);

    engine::RoutineHandle m_fade;
};

}  // namespace SL
