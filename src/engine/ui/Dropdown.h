#pragma once

#include <string>
#include <vector>

#include "engine/content/ActionList.h"
#include "engine/ui/Control.h"

namespace engine {

class Button;
class Label;

/// Shows the chosen one of several texts, and on a click the list of them all.
class Dropdown : public Control {
public:
    Ref<Label> caption;
    /// Active while the list is open. A click on anything in it that is not an option closes it.
    Ref<SceneObject> list;
    /// An inactive button with a label, copied beside itself for each option. Its child "Mark" shows on the chosen one.
    Ref<Button> item;
    ActionList<int> onValueChanged;

    static void Describe(Schema<Dropdown>& schema);

    const std::vector<std::string>& Options() const { return m_options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return m_value; }
    /// Clamps the index, and raises `onValueChanged` when it differs.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return !m_shownItems.empty(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override { IsOpen() ? Close() : Open(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowOption(int index);

    std::vector<std::string> m_options;
    int m_value = 0;
    std::vector<Ref<Button>> m_shownItems;
};

}  // namespace engine
