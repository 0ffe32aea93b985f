#pragma once

#include "engine/core/Component.h"

namespace engine {
class StackLayout;
}  // namespace engine

/// Makes its rect as tall as the panels that a column shows.
class UISetHeightDependingOnActivePanels : public engine::Component {
public:
    engine::Ref<engine::StackLayout> verticalGroup;
    float heightOffset = 10.0f;

    static void Describe(engine::Schema<UISetHeightDependingOnActivePanels>& schema);
    void UpdateHeight();

private:
    void OnEnable() override { UpdateHeight(); }
};
