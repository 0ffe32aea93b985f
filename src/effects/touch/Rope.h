#pragma once

#include "engine/core/Component.h"
#include "ui/touch/TouchInterfaces.h"

namespace engine {
class Body3D;
}

namespace SL {

/// Hinges each of its children to the one before, and the first to its own body. All are 3D bodies.
class Rope : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace SL

/// A link that hangs from its parent's 3D body. The last one follows any finger that nothing else has taken.
class RopeCharacterJoint : public engine::Component, public PW::Interfaces::ITouchLong {
public:
    bool isLast = false;
    float step = 0.1f;  ///< The longest move in a physics step.
    engine::Vec3 targetPos{0.0f};

    static void Describe(engine::Schema<RopeCharacterJoint>& schema);

    bool AllowTouch() const override { return m_allowTouch; }
    void SetAllowTouch(bool isAllowed) override { m_allowTouch = isAllowed; }
    void OnTouchBegan(engine::Vec3) override { m_isMoving = true; }
    void OnTouchUpdated(engine::Vec3 worldPos) override;
    void OnTouchEnded(engine::Vec3, float, float) override { m_isMoving = false; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    engine::Ref<engine::Body3D> m_body;
    bool m_isMoving = false;
    bool m_allowTouch = true;
};
