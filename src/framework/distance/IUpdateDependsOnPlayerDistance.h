#pragma once

#include "engine/math/Bounds.h"

namespace engine {
class Transform;
}

namespace PW::Interfaces {

/// A component that UpdateOnPlayerDistanceManager runs only while it is in range of the camera.
class IUpdateDependsOnPlayerDistance {
public:
    /// Both may come twice in a row for an object that has just registered.
    virtual void OnStartUpdating() = 0;
    virtual void OnEndedUpdating() = 0;
    /// Every frame in between.
    virtual void OnUpdateInRange() = 0;

    virtual engine::Transform& UpdaterTransform() const = 0;
    virtual bool IsUpdating() const = 0;
    virtual void SetIsUpdating(bool isUpdating) = 0;

    /// Otherwise the manager measures the object's colliders and renderers.
    virtual bool UseCustomBounds() const = 0;
    /// Relative to the object's position. The manager writes back those it uses.
    virtual engine::Bounds UpdaterBounds() const = 0;
    virtual void SetUpdaterBounds(const engine::Bounds& bounds) = 0;

protected:
    ~IUpdateDependsOnPlayerDistance() = default;
};

}  // namespace PW::Interfaces
