#pragma once

#include <bitset>

#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "framework/Singleton.h"
#include "truck/touch/TouchInfoSL.h"

namespace engine {
class Camera;
}

namespace SL::Managers {

/// The game's touch layer: gives each new finger to the frontmost interactable under it, or lists it as free.
class TouchManagerSL final : public Singleton<TouchManagerSL> {
public:
    bool allowTouch = true;
    /// Work sites clear it, and props then cannot be picked up.
    bool allowToTakeObjects = true;
    engine::LayerMask interactableObjectsLayer = engine::LayerMask::All();
    /// In the order they landed.
    std::vector<TouchInfoPtr> currentTouches;
    /// The fingers as the engine last reported them.
    std::vector<engine::Touch> touchStates;

    static void Describe(engine::Schema<TouchManagerSL>& schema);
    int NumberOfTouches() const { return static_cast<int>(currentTouches.size()); }

private:
    void OnAwake() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    static bool IsForTheWorld(const engine::Touch& finger);
    void BeginTouch(int fingerId, engine::Vec2 worldPoint);
    void OfferToOwner(const TouchInfoPtr& touch);
    /// False when the list turned out to be too long, which ends this frame's work.
    bool FollowTouch(const engine::Touch& finger, engine::Vec2 worldPoint);
    void DriveOwners();
    void EndAllTouches();

    std::bitset<engine::Input::kMaxTouches> m_usingTouch;
    float m_zPosition = 0.0f;
    int m_lastCurrentTouches = 0;
};

}  // namespace SL::Managers
