#pragma once

#include "engine/core/Component.h"

namespace SL {

/// A rock or the like that breaks in stages under the truck's tool.
class MultistateObject : public engine::Component {
public:
    bool hasBeenTouched = false;
    bool shakeGrumoWhileTouchingRocks = false;

    void StopShaking() {}
};

}  // namespace SL
