#pragma once

#include "engine/core/Component.h"

namespace SL {

/// On a part of the truck: tells it when it touches concrete, which the drill cannot get through.
class BetonCollision : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override { OnContact(other, true); }
    void OnTriggerExit(engine::Collider& other) override { OnContact(other, false); }
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    void OnContact(const engine::Collider& other, bool isTouching);
};

}  // namespace SL
