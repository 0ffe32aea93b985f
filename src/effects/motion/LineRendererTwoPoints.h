#pragma once

#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
}

namespace SL {

/// Keeps the line on its object stretched between two transforms.
class LineRendererTwoPoints final : public engine::Component {
public:
    engine::Ref<engine::Transform> point1;
    engine::Ref<engine::Transform> point2;

    static void Describe(engine::Schema<LineRendererTwoPoints>& schema);

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    engine::Ref<engine::LineRenderer> m_line;
};

}  // namespace SL
