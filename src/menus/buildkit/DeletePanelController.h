#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace SL {

/// Slides in to show where a dragged item can be thrown away.
class DeletePanelController : public engine::Component {
public:
    engine::Ref<engine::Transform> displayReference;
    float displayDuration = 0.5f;
    float hideDuration = 0.5f;

    static void Describe(engine::Schema<DeletePanelController>& schema);

    void Display();
    void Hide() { SlideTo(m_startPosition, hideDuration); }
    /// A hook for scenes; the panel has no animation of its own.
    void Animate() {}

private:
    void OnStart() override;
    void SlideTo(engine::Vec3 position, float seconds);

    engine::Vec3 m_startPosition{0.0f};
};

}  // namespace SL
