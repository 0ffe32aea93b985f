#pragma once

#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

/// What components implement to be served by `PW::TouchManager`. Velocities are in pixels per second.
namespace PW::Interfaces {

/// How the manager moves a dragged object: by its position, by its body, or by pulling with a joint.
enum class DragType { transform, rigidbody2D, targetJoint };

/// Hears every press that no tap or drag target keeps to itself, once added with `TouchManager::AddTouchListener`.
class ITouchLong {
public:
    virtual bool AllowTouch() const = 0;
    virtual void SetAllowTouch(bool isAllowed) = 0;
    virtual void OnTouchBegan(engine::Vec3 worldPos) = 0;
    virtual void OnTouchUpdated(engine::Vec3 worldPos) = 0;
    virtual void OnTouchEnded(engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) = 0;

protected:
    virtual ~ITouchLong() = default;
};

/// On an object with a collider, which the finger can then pick up.
class ITouchDraggable {
public:
    virtual bool AllowDrag() const = 0;
    virtual void SetAllowDrag(bool isAllowed) = 0;
    /// Whether the manager moves the object.
    virtual bool MoveDrag() const = 0;
    virtual void SetMoveDrag(bool isMoved) = 0;
    /// Whether the listeners hear the press too.
    virtual bool AllowLongTouchToPass() const = 0;
    virtual void SetAllowLongTouchToPass(bool isAllowed) = 0;
    virtual DragType DraggingType() const = 0;
    virtual engine::Transform& DraggedTransform() const = 0;
    virtual void OnDragBegan() = 0;
    virtual void OnDragUpdated() = 0;
    virtual void OnDragEnded(float velocityXScreen, float velocityYScreen) = 0;

protected:
    virtual ~ITouchDraggable() = default;
};

/// On an object with a collider. It is served as the finger lands, not when it lifts.
class ITouchTapOnObject {
public:
    /// True lets the press go on to the listeners.
    virtual bool OnTapOnObject(engine::Vec3 worldPos) = 0;
    virtual bool AllowTouch() const = 0;
    virtual void SetAllowTouch(bool isAllowed) = 0;

protected:
    virtual ~ITouchTapOnObject() = default;
};

}  // namespace PW::Interfaces
