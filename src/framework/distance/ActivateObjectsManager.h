#pragma once

#include "engine/core/Component.h"

namespace SL {

/// Marks an object for ActivateObjectsManager.
class ActivateOnDistance : public engine::Component {};

/// Switches the marked objects on and off by how far along the road they are from the player's truck: five seconds
/// after the truck has come, and then each time it passes a multiple of `updateDistance`.
class ActivateObjectsManager : public engine::Component {
public:
    int updateDistance = 200;
    /// Objects nearer than this are on.
    int distance = 100;

    static void Describe(engine::Schema<ActivateObjectsManager>& schema);

private:
    void OnUpdate() override;
    void ActivateAround(float carX) const;

    std::vector<engine::Ref<ActivateOnDistance>> m_activateOnDistanceObjects;
    float m_timer = 0.0f;
    bool m_firstStartDone = false;
    bool m_calculated = false;
};

}  // namespace SL
