#pragma once

#include <memory>

#include "engine/core/Transform.h"
#include "truck/touch/IInteractable.h"

namespace SL {

/// One finger on the game's touch layer: owned by an interactable, or free to drive the truck and to be claimed.
struct TouchInfoSL {
    engine::Ref<Interfaces::IInteractable> interactableSelected = {};
    /// Of the collider through which the owner was found, or of the owner if it claimed the touch later.
    engine::Ref<engine::Transform> interactableTransform = {};
    int touchID = -1;
    /// In the world, with the z of the last collider that found an owner. Zero takes the touch out of use.
    engine::Vec3 touchPos{0.0f};
    /// The frontmost collider under the finger when it landed.
    engine::Ref<engine::Collider> touchCol = {};
    bool isUsingTouch = false;
    bool isMovingCar = false;

    bool HasPosition() const { return touchPos != engine::Vec3(0.0f); }
    /// Makes the touch the interactable's, without telling it.
    void GiveTo(Interfaces::IInteractable& owner);

    /// Frees an owned touch and tells its owner.
    void ForceTouchEnd();
    /// Tells the owner only when asked to, and only while the object it was touched on exists.
    void ForceTouchEnd(bool callOnTouchEnded);
};

/// A record may be kept after its finger is gone; it then stays as it last was.
using TouchInfoPtr = std::shared_ptr<TouchInfoSL>;

}  // namespace SL
