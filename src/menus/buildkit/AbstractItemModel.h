#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"
#include "menus/buildkit/BuildGameConfiguration.h"

namespace SL {

/// Where in the world an item is that the main camera shows at that point of the screen.
engine::Vec3 ItemPointAt(engine::Vec2 screenPoint);

/// The base of the things to build with. The "UI" operations carry an item out of its cell, and take world positions;
/// once it has been put down, it gets pointer events through its colliders.
class AbstractItemModel : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    engine::AssetRef<ItemsUIPanel> UILimit;
    float gapUILimit = 1.0f;  ///< This far above the panel still counts as on it.

    static void Describe(engine::Schema<AbstractItemModel>& schema);

    bool IsOnUIPanel(engine::Vec3 position) const;

    void OnUIClick(engine::Vec3 position) { UIOnClick(position); }
    void OnUIDragBegin(engine::Vec3 position) { UIDragBegin(position); }
    void OnUIDragging(engine::Vec3 position) { UIDragging(position); }
    /// An item that has not left the panel is destroyed.
    void OnUIEndDrag(engine::Vec3 position);

    void OnBeginDrag(const engine::PointerEvent& event) final { DragBegin(event); }
    void OnDrag(const engine::PointerEvent& event) final { Dragging(event); }
    void OnEndDrag(const engine::PointerEvent& event) final { DragEnd(event); }
    void OnPointerDown(const engine::PointerEvent& event) final { OnBeginClick(event); }
    void OnPointerUp(const engine::PointerEvent& event) final { OnEndClick(event); }

protected:
    virtual void DragBegin(const engine::PointerEvent&) {}
    virtual void DragEnd(const engine::PointerEvent&) {}
    virtual void Dragging(const engine::PointerEvent&) {}
    virtual void OnBeginClick(const engine::PointerEvent&) {}
    virtual void OnEndClick(const engine::PointerEvent&) {}
    virtual void UIDragBegin(engine::Vec3) {}
    virtual void UIDragEnd(engine::Vec3) {}
    virtual void UIDragging(engine::Vec3) {}
    virtual void UIOnClick(engine::Vec3) {}
};

/// The same hooks for a cell.
class AbstractItemUI : public engine::Component {
public:
    virtual void OnUIClick(engine::Vec3) {}
    virtual void OnUIDragBegin(engine::Vec3) {}
    virtual void OnUIEndDrag(engine::Vec3) {}
    virtual void OnUIDragging(engine::Vec3) {}

protected:
    AbstractItemUI() = default;
};

}  // namespace SL
