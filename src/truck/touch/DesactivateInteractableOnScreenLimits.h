#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace SL {

/// Lets an interactable be touched only in a band of the screen, so that a finger at the edge drives instead.
class DesactivateInteractableOnScreenLimits final : public engine::Component {
public:
    float minXPos = 30.0f;  ///< Percent of the screen's width.
    float maxXPos = 70.0f;
    bool isOutsideScope = false;  ///< The last answer.

    static void Describe(engine::Schema<DesactivateInteractableOnScreenLimits>& schema);
    /// Takes a world position. The band's edges are outside.
    bool IsOutsideScope(engine::Vec3 touchPos);
};

}  // namespace SL
