#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace SL {

/// Paints its object in the season's ground colour, once.
class SetGroundColor : public engine::Component {
public:
    bool isSprite = false;
    bool isSVGRenderer = false;
    bool useSharedMaterial = false;

    static void Describe(engine::Schema<SetGroundColor>& schema);

private:
    void OnEnable() override;
    engine::Routine SetColorCR();
    void Paint(engine::Color color);

    bool m_init = false;
};

/// Takes away any tint that was left in the shared material of its sprite.
class CorrectSpritesDefault : public engine::Component {
private:
    void OnEnable() override;
};

}  // namespace SL
