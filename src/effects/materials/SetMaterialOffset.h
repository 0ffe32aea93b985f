#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/// Moves one texture in the own material of the renderer on its object. Each tween takes over from the one before.
class SetMaterialOffset : public engine::Component {
public:
    static void Describe(engine::Schema<SetMaterialOffset>& schema);

    engine::Vec2 Offset() const;
    void SetOffset(engine::Vec2 offset);
    void SetXOffset(float xOffset) { SetOffset({xOffset, Offset().y}); }
    void SetYOffset(float yOffset) { SetOffset({Offset().x, yOffset}); }

    void TweenOffset(engine::Vec2 targetOffset, float time, float delay);
    void TweenXOffset(float targetXOffset, float time, float delay);
    void TweenYOffset(float targetYOffset, float time, float delay);
    /// Jumps to `startValue` at once, before the delay.
    void TweenYOffset(float startValue, float targetYOffset, float time, float delay);

private:
    void Slide(engine::Vec2 target, float time, float delay, bool logsSteps);

    std::string m_textureName;
};
