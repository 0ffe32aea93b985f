#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"
#include "menus/buildkit/BuildGameConfiguration.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace SL {

class AbstractItemModel;

/// A cell of the items panel. Pressing it puts a copy of its item under the finger.
class ItemUIModel : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> linkedTemplate;

    std::string label;
    engine::AssetRef<engine::Picture> icon;
    engine::Ref<engine::SceneObject> configTemplate;
    std::string remoteIconUrl;

    static void Describe(engine::Schema<ItemUIModel>& schema);
    void Show(const BuildGameConfiguration::Item& item);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnDisable() override;

    /// The item under that finger, made if none is out. Null when that fails, or another finger has it.
    AbstractItemModel* TakeOut(int finger);

    engine::Ref<AbstractItemModel> m_templateInstance;
    int m_finger = 0;
};

}  // namespace SL
