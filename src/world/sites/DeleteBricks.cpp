#include "world/sites/DeleteBricks.h"

#include <utility>

#include "engine/core/Core.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "framework/constants/Layers.h"
#include "framework/functions/ScreenInfo.h"
#include "truck/camera/FollowCameraSL.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;

ENGINE_TYPE(SL::DeleteBricks);

namespace SL {
namespace {

constexpr float kWatchDistance = 100.0f;
constexpr Vec2 kLooseShift{4.0f, 1.8f};
constexpr float kGoneDistance = 45.0f;
constexpr float kLooseGravity = 2.0f;
constexpr float kCompanionAnswerDelay = 1.0f;

// A loose brick has no collider: it flies through the companion and falls through the road. So it is drawn behind
// the companion, whose body has order 0 in the brick's own layer, and once it falls, behind the road's ground, which
// has order 50 in its layer: it drops out of sight there instead of over the road and the earth below it.
constexpr int kBehindTheCompanion = -1;
constexpr char kGroundLayer[] = "Background";
constexpr int kBehindTheGround = 49;

// The jump is given as speeds, so that it looks the same for bricks of any weight.
constexpr float kSlowestJump = 11.7f;
constexpr float kFastestJump = 16.7f;
constexpr float kFastestSpin = 95.0f;

/// The target pulses from when the tool is out until a finger moves it.
bool IsBeingWorked(const CarEventTrigger* site) {
    return site && site->toolStartFinished && !site->bumpFeedbackTween;
}

}  // namespace

void DeleteBricks::Describe(Schema<DeleteBricks>& schema) {
    schema.Field("useMaxVelocity", &DeleteBricks::useMaxVelocity)
        .Field("xMaxVel", &DeleteBricks::xMaxVel)
        .Field("isSensiblebrick", &DeleteBricks::isSensiblebrick)
        .Action("KillWithJump", &DeleteBricks::KillWithJump);
}

void DeleteBricks::OnStart() {
    eventTrigger = GetInParents<CarEventTrigger>();
    m_cameraScript = FollowCameraSL::OnMainCamera();
    m_startPos = GetTransform().Position2D();
    m_col = Get<Collider>();
    m_rb = Get<Body>();
    if (m_rb && m_col) return m_rb->SetSimulated(false);
    Log::Error("The brick {} needs a body and a collider", GetObject().Path());
}

void DeleteBricks::OnUpdate() {
    const WheelJointCarMovement* truck = m_cameraScript ? m_cameraScript->carScript.Get() : nullptr;
    if (!truck || !m_rb || !m_col) return;
    if (useMaxVelocity) m_rb->SetVelocity({Clamp(m_rb->Velocity().x, 0.0f, xMaxVel), m_rb->Velocity().y});

    const Vec2 position = GetTransform().Position2D();
    if (glm::distance(position, truck->GetTransform().Position2D()) > kWatchDistance) return;
    const bool isOnScreen = PW::Functions::ScreenInfo::IsInsideScreen(*m_col);
    if (activatedB) {
        if (m_rb->Velocity().y < 0.0f) FallBehindTheGround();
        if (!isOnScreen && glm::distance(position, m_startPos) > kGoneDistance) GetObject().Destroy();
    } else if (IsBeingWorked(truck->currentEvent)) {
        if (isOnScreen) m_rb->SetSimulated(true);
        if (glm::any(glm::greaterThan(glm::abs(position - m_startPos), kLooseShift))) ComeLoose();
    } else if (!truck->currentEvent) {
        m_rb->SetSimulated(false);
    }
}

void DeleteBricks::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Layer() != Constants::Layers::NoCarCol) return;
    if (eventTrigger && eventTrigger->AllowCollisionSound()) eventTrigger->PlayHitSound(kCompanionAnswerDelay);
    if (isSensiblebrick) KillWithJump();
}

void DeleteBricks::ComeLoose() {
    if (auto* look = Get<Renderer>(); look && !activatedB) look->SetSortingOrder(kBehindTheCompanion);
    m_col->SetEnabled(false);
    m_rb->SetSimulated(true);
    m_rb->SetGravityScale(kLooseGravity);
    activatedB = true;
}

// Only once it falls: a brick that jumps away rises in front of the road first, and turns behind it well above.
void DeleteBricks::FallBehindTheGround() {
    if (std::exchange(m_isBehindTheGround, true)) return;
    if (auto* look = Get<Renderer>()) {
        look->SetSortingLayer(kGroundLayer);
        look->SetSortingOrder(kBehindTheGround);
    }
}

void DeleteBricks::KillWithJump() {
    if (!m_rb || !m_col) return;
    ComeLoose();
    m_rb->SetVelocity(m_rb->Velocity() + Vec2(0.0f, Random::Range(kSlowestJump, kFastestJump)));
    m_rb->SetAngularVelocity(m_rb->AngularVelocity() + Random::Range(-kFastestSpin, kFastestSpin));
}

}  // namespace SL
