#pragma once

#include "engine/input/TwoFingerTurn.h"
#include "engine/math/Bounds.h"
#include "framework/modular/GameEvent.h"
#include "menus/buildkit/AbstractItemModel.h"

namespace engine {
class Body;
}

namespace SL {

/// An item that falls and stacks. One finger drags it, a second one turns it, and the items panel takes it back.
class PhysicItem : public AbstractItemModel {
public:
    // By default those of its object.
    engine::Ref<engine::Body> rigidbody;
    engine::Ref<engine::Collider> collider;
    /// Of drags that begin in the world.
    engine::AssetRef<PW::Modular::GameEvent> onBeginDrag, onEndDrag, onUIPanel;

    static void Describe(engine::Schema<PhysicItem>& schema);

    /// With physics it pushes what is in its way; without, it passes through everything.
    void Move(engine::Vec2 position, bool usingPhysic);
    /// Whether a finger drags it in the world.
    bool IsHeld() const { return m_drag.has_value(); }
    /// Upright, and with nothing of it moving.
    virtual void StandStill();
    /// Around what it draws and what it collides with, in the world.
    engine::Area Bounds() const;

protected:
    void DragBegin(const engine::PointerEvent& event) override;
    void Dragging(const engine::PointerEvent& event) override;
    void DragEnd(const engine::PointerEvent& event) override;
    void OnBeginClick(const engine::PointerEvent&) override { ++m_fingersOnIt; }
    void OnEndClick(const engine::PointerEvent&) override { --m_fingersOnIt; }
    void UIOnClick(engine::Vec3 position) override { Move(position, false); }
    void UIDragBegin(engine::Vec3 position) override { Move(position, false); }
    void UIDragging(engine::Vec3 position) override { Move(position, false); }
    void UIDragEnd(engine::Vec3) override { EnableCollider(true); }
    virtual void EnableCollider(bool enable);

private:
    struct Drag {
        int finger = 0;
        engine::Vec2 offset{0.0f};  ///< From the finger to the item.
        bool isFirstDragDone = false;
        std::optional<engine::Vec2> target = std::nullopt;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { m_rotateGesture.Update(); }
    void OnPhysicsStep() override;

    void OnTurn(engine::TwoFingerTurn::Phase phase);
    void SetBeingRotated(bool isBeingRotated);

    std::optional<Drag> m_drag;
    int m_fingersOnIt = 0;
    engine::TwoFingerTurn m_rotateGesture;
    bool m_isBeingRotated = false;
};

}  // namespace SL
