/*
 * Fills a cell from a configuration entry and, when it is pressed, makes a copy of the linked item
 * and passes the finger's movements on to it. The copy and the finger's id are the shared state:
 * TakeOut sets both, and OnUpdate and OnPointerUp act only while a copy is out. OnPointerUp or
 * OnDisable ends the carry, after which the next press makes a new copy.
 */
#include "menus/buildkit/ItemUIModel.h"

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/buildkit/AbstractItemModel.h"

using namespace engine;

ENGINE_TYPE(SL::ItemUIModel);

namespace SL {

void ItemUIModel::Describe(Schema<ItemUIModel>& schema) {
    schema.Field("iconImage", &ItemUIModel::iconImage)
        .Field("button", &ItemUIModel::button)
        .Field("linkedTemplate", &ItemUIModel::linkedTemplate);
}

void ItemUIModel::Show(const BuildGameConfiguration::Item& item) {
    label = item.label;
    icon = item.icon;
    linkedTemplate = configTemplate = item.configTemplate;
    remoteIconUrl = item.remoteIconUrl;
    if (iconImage) iconImage->SetGraphic(icon);
}

AbstractItemModel* ItemUIModel::TakeOut(int finger) {
    // A press and the drag that grows from it get the same copy. If finger 0 has it, finger 1 gets
    // null and its events are dropped.
    if (m_templateInstance) return finger == m_finger ? m_templateInstance.Get() : nullptr;

    m_templateInstance = Instantiate(linkedTemplate ? linkedTemplate->Get<AbstractItemModel>() : nullptr);
    m_finger = finger;
    if (m_templateInstance) {
        m_templateInstance->SetEnabled(true);
    } else {
        Log::Error("The cell '{}' has no item to build with", label);
    }
    return m_templateInstance;
}

void ItemUIModel::OnPointerDown(const PointerEvent& event) {
    if (AbstractItemModel* item = TakeOut(event.id)) item->OnUIClick(ItemPointAt(event.position));
}

void ItemUIModel::OnBeginDrag(const PointerEvent& event) {
    if (AbstractItemModel* item = TakeOut(event.id)) item->OnUIDragBegin(ItemPointAt(event.position));
}

void ItemUIModel::OnUpdate() {
    const Touch* touch = m_templateInstance ? Input::FindTouch(m_finger) : nullptr;
    if (touch) m_templateInstance->OnUIDragging(ItemPointAt(touch->position));
}

void ItemUIModel::OnPointerUp(const PointerEvent& event) {
    if (!m_templateInstance || event.id != m_finger) return;
    const Vec3 point = ItemPointAt(event.position);
    m_templateInstance->OnUIDragging(point);
    // Forgotten before the call, so the released item no longer belongs to the cell and a later
    // OnDisable cannot destroy it.
    std::exchange(m_templateInstance, nullptr)->OnUIEndDrag(point);
}

/// A hidden cell hears of no release, and its item would stay a ghost.
void ItemUIModel::OnDisable() {
    DestroyObject(std::exchange(m_templateInstance, nullptr));
}

}  // namespace SL
