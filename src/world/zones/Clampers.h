#pragma once

#include "engine/core/Component.h"

namespace SL {

/// Keeps its object in a box that hangs from the crane's trolley, except at a work site. Both share a parent.
class ClampCraneExploPosition : public engine::Component {
public:
    float xOffset = 0.0f;  ///< To either side.
    float yOffset = 0.0f;  ///< Downwards.

    static void Describe(engine::Schema<ClampCraneExploPosition>& schema);

private:
    void OnUpdate() override;
};

}  // namespace SL

namespace DM {

/// Marks how high and how low a kind of object may go.
class ClamperTopBottomPositions : public engine::Component {
public:
    enum class ClamperType { Player, Camera, Other };

    ClamperType Type = ClamperType::Other;
    engine::Ref<engine::Transform> topPos;
    engine::Ref<engine::Transform> bottomPos;

    static void Describe(engine::Schema<ClamperTopBottomPositions>& schema);
};

}  // namespace DM
