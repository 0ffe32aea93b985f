#pragma once

#include "engine/core/Component.h"

namespace SL {

/// Destroys the lumps that enter its trigger. In a load bed, it is also what thrown loads aim for.
class MudKill : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace SL
