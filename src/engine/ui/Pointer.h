#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class SceneObject;

/// One finger on the UI. Positions are pixels from the bottom left.
struct PointerEvent {
    int id = 0;
    Vec2 position{0.0f};
    Vec2 pressPosition{0.0f};
    Vec2 delta{0.0f};  ///< Since the last frame; for the mouse wheel, its notches.
    bool isDragging = false;
    Ref<SceneObject> hit;  ///< What the finger landed on.
};

// An event goes to the nearest object, from the one that was hit upwards, on which a running component has the
// interface. All such components of that object get it.

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when the press is cancelled, or becomes a drag of another object.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the finger lifted over the object it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    virtual ~IPressHandler() = default;
};

class IDragHandler {
public:
    /// A finger landed, and may go on to drag.
    virtual void OnDragPrepare(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    virtual ~IDragHandler() = default;
};

/// A press selects the object, until a press lands elsewhere.
class ISelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    virtual ~ISelectHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    virtual ~IWheelHandler() = default;
};

}  // namespace engine
