#pragma once

#include "engine/core/Component.h"
#include "ui/touch/TouchInterfaces.h"

/// A prop that a finger can carry, and drop or throw.
class DraggableObject : public engine::Component, public PW::Interfaces::ITouchDraggable {
public:
    bool isDragging = false;
    bool allowDrag = true;
    bool allowLongTouchToPass = true;
    bool useRigidbody2D = false;  ///< It is carried by its body rather than by its transform.
    bool desactivateConstraintsWhenTouched = false;
    // When it is let go.
    bool fallOnFinishedTouch = false;
    bool addForceOnTouchEnd = false;
    bool setToIsCollisionWhenEndTouch = false;
    /// Gets the object and the finger's velocity in pixels per second.
    engine::Callback<engine::SceneObject&, float, float> OnDragEndedAction;

    static void Describe(engine::Schema<DraggableObject>& schema);

    bool AllowDrag() const override { return allowDrag; }
    void SetAllowDrag(bool isAllowed) override { allowDrag = isAllowed; }
    bool MoveDrag() const override { return m_moveDrag; }
    void SetMoveDrag(bool isMoved) override { m_moveDrag = isMoved; }
    bool AllowLongTouchToPass() const override { return allowLongTouchToPass; }
    void SetAllowLongTouchToPass(bool isAllowed) override { allowLongTouchToPass = isAllowed; }
    PW::Interfaces::DragType DraggingType() const override;
    engine::Transform& DraggedTransform() const override { return GetTransform(); }

    void OnDragBegan() override;
    void OnDragUpdated() override {}
    void OnDragEnded(float velocityXScreen, float velocityYScreen) override;

private:
    void Throw(engine::Vec2 screenVelocity);

    bool m_moveDrag = true;
};
