#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class b2Body;
class b2Fixture;
class b2Joint;

namespace engine {

class Space;

/// What bodies, colliders and joints share: each lives in one of the two spaces, and its changes reach the
/// simulation just before the next step or query.
class PhysicsPart : public Component {
public:
    int WakeOrder() const override { return -30; }

protected:
    /// The 2D space, unless overridden.
    virtual Space& GetSpace() const;
    /// Asks for a Refresh.
    void Invalidate();

private:
    friend class Space;

    /// Brings the simulation in line with this component.
    virtual void Refresh() {}
    /// A collider is placed relative to its body, so bodies are refreshed first.
    virtual bool IsBody() const { return false; }
    void OnTransformChanged() override { Invalidate(); }

    bool m_isPending = false;
};

}  // namespace engine
