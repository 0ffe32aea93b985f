#pragma once

#include "engine/core/Component.h"

namespace SL {

/// Hides its object on all but Apple's devices.
class SetActiveIfOSDeviceSL final : public engine::Component {
    void OnEnable() override;
};

}  // namespace SL
