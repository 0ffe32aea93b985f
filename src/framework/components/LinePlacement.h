#pragma once

#include "engine/core/Component.h"

namespace engine {
class LineRenderer;
}

/// Leads its object's line through the positions of other objects.
class LinePlacement : public engine::Component {
public:
    bool update = true;
    std::vector<engine::Ref<engine::Transform>> linePoints;

    static void Describe(engine::Schema<LinePlacement>& schema);

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    engine::Ref<engine::LineRenderer> m_lineRenderer;
};
