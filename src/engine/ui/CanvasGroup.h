#pragma once

#include "engine/core/Component.h"
#include "engine/math/Scalar.h"

namespace engine {

/// Fades or locks all widgets on and below its object at once.
class CanvasGroup : public Component {
public:
    /// What the groups on and above an object add up to.
    struct Effect {
        float alpha = 1.0f;
        bool blocksTouches = true;
        bool interactable = true;
    };

    /// When false, touches pass through to what lies behind. The alpha has no say in this.
    bool blocksTouches = true;
    /// When false, controls still catch touches but ignore them.
    bool interactable = true;

    static void Describe(Schema<CanvasGroup>& schema);
    static Effect Combined(const Transform* transform);

    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }

private:
    float m_alpha = 1.0f;
};

}  // namespace engine
