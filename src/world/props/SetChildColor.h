#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace SL {

/// Gives the renderers of its children the colour of the ground.
class SetChildColor : public engine::Component {
public:
    bool isGroundColor = true;
    bool isSprite = false;           ///< Tints them, instead of setting their materials' "_Color".
    bool onlyFirst = false;          ///< For sprites.
    bool useSharedMaterial = false;  ///< That of the first child.

    static void Describe(engine::Schema<SetChildColor>& schema);

    engine::Routine Init();

private:
    void OnEnable() override;

    void Paint(engine::Color color);

    bool m_isDone = false;
};

}  // namespace SL
