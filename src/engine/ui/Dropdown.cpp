/*
 * Keeps several texts and a chosen index, and builds one button per text while the list is open.
 * The shown buttons double as the open flag: opening fills them, closing empties them. A click on
 * one goes through SetValue, which raises the event when the index really changes.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

ENGINE_TYPE(engine::Dropdown);

namespace engine {

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Inherit<Control>()
        .Field("caption", &Dropdown::caption)
        .Field("list", &Dropdown::list)
        .Field("item", &Dropdown::item)
        .Field("options", &Dropdown::m_options)
        .Field("value", &Dropdown::m_value)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Action("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    m_options = std::move(options);
    // The old index may lie beyond the new options, so it is clamped again and the caption
    // refreshed, without an event.
    SetValueSilently(m_value);
}

void Dropdown::SetValue(int index) {
    const int before = m_value;
    SetValueSilently(index);
    if (m_value != before) onValueChanged.Invoke(m_value);
}

void Dropdown::SetValueSilently(int index) {
    // With 3 options, 7 becomes 2. With none the upper bound is -1 and the outer max gives 0,
    // which is no valid index, hence the test below.
    m_value = std::max(std::min(index, static_cast<int>(m_options.size()) - 1), 0);
    if (caption) caption->SetText(m_options.empty() ? "" : m_options[m_value]);
}

void Dropdown::Open() {
    if (IsOpen() || !item || m_options.empty() || !IsInteractable()) return;
    for (int i = 0; i < std::ssize(m_options); ++i) ShowOption(i);
    SetActive(list, true);
}

void Dropdown::Close() {
    // The exchange empties the member before the first button is destroyed.
    for (const Button* shown : std::exchange(m_shownItems, {})) DestroyObject(shown);
    SetActive(list, false);
}

void Dropdown::OnEnable() {
    Control::OnEnable();
    SetValueSilently(m_value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::ShowOption(int index) {
    Button* option = Instantiate(item, {.parent = item->GetTransform().Parent()});
    option->GetObject().SetName(m_options[index]);
    if (auto* label = option->GetInChildren<Label>(Inactive::Include)) label->SetText(m_options[index]);
    SetActive(option->GetTransform().Find("Mark"), index == m_value);
    SetActive(option, true);
    option->onClick.Add(this, [this, index] {
        // Closed first, so that listeners to the new value find IsOpen false.
        Close();
        SetValue(index);
    });
    m_shownItems.emplace_back(option);
}

}  // namespace engine
