#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Body;
}

namespace SL {

class CarEventTrigger;
class FollowCameraSL;

/// One brick of a wall for the crane. Once knocked well out of its place, it falls out of the picture.
class DeleteBricks final : public engine::Component {
public:
    bool useMaxVelocity = true;  ///< It only moves right, and no faster than `xMaxVel`.
    float xMaxVel = 1.0f;
    bool isSensiblebrick = false;  ///< It jumps away at the first hit.

    bool activatedB = false;  ///< Loose.
    engine::Ref<CarEventTrigger> eventTrigger;

    static void Describe(engine::Schema<DeleteBricks>& schema);
    void KillWithJump();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void ComeLoose();
    void FallBehindTheGround();

    engine::Ref<FollowCameraSL> m_cameraScript;
    engine::Ref<engine::Body> m_rb;
    engine::Ref<engine::Collider> m_col;
    engine::Vec2 m_startPos{0.0f};
    bool m_isBehindTheGround = false;
};

}  // namespace SL
