#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace SL {

/// Recolours the drawing on its object with one column of a palette.
class SVGSwapColor : public engine::Component {
public:
    struct ColorsAndSubstitutes {
        engine::Color originalColor;           ///< As drawn.
        std::vector<engine::Color> newColors;  ///< One for each column.

        static void Describe(engine::Schema<ColorsAndSubstitutes>& schema);
    };

    bool changeColorAtStart = true;
    std::vector<ColorsAndSubstitutes> colorsToChange;
    bool useRandom = true;
    int currentIndex = 0;  ///< The column in use.

    static void Describe(engine::Schema<SVGSwapColor>& schema);

    /// A fade always begins with the colours as drawn.
    void UpdateColors(bool drawsColumn, bool tweenColors);
    /// The index is limited to the columns that every colour has.
    void UpdateColors(int index, bool tweenColors);

private:
    void OnStart() override;

    int ColumnCount() const;
    engine::Routine FadeCR();
    void Show(float progress);

    engine::RoutineHandle m_fade;
};

}  // namespace SL
