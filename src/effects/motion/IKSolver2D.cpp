/*
 * Solves a two-bone arm with the law of cosines. UpdateIK measures the bones, aims the shoulder at
 * the handle, bends it by the triangle's angle and then aims the elbow. OnUpdate decides by mode
 * and by transform versions whether to solve in this frame.
 */
#include "effects/motion/IKSolver2D.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(IKSolver2D);

namespace {

constexpr float kSmallestBend = 1.0f;

/// Turns a joint so that the bone from it to `tip`, its child, points at the target.
void Aim(Transform& joint, const Transform& tip, Vec2 target) {
    joint.SetAngle(SignedAngle(tip.LocalPosition(), target - joint.Position2D()));
}

/// The angle between sides `a` and `b`; 0 when the three make no triangle.
float TriangleAngle(float a, float b, float opposite) {
    if (a * b == 0.0f) return 0.0f;
    const float cosine = (a * a + b * b - opposite * opposite) / (2.0f * a * b);
    // A handle too close for the bones also ends here: sides 1 and 5 opposite 2 give a cosine of
    // 2.2, hence 0.
    return std::abs(cosine) <= 1.0f ? std::acos(cosine) * kRadToDeg : 0.0f;
}

}  // namespace

void IKSolver2D::Describe(Schema<IKSolver2D>& schema) {
    schema.Field("IKChainStart", &IKSolver2D::IKChainStart)
        .Field("InvertIK", &IKSolver2D::InvertIK)
        .Field("UpdateMode", &IKSolver2D::UpdateMode)
        .Action("UpdateIK", &IKSolver2D::UpdateIK);
}

Transform* IKSolver2D::Elbow() const {
    return IKChainStart ? IKChainStart->Parent() : nullptr;
}

Transform* IKSolver2D::Shoulder() const {
    return Elbow() ? Elbow()->Parent() : nullptr;
}

bool IKSolver2D::ShouldUpdate() const {
    if (UpdateMode != UpdateModeTypes::OnlyOnTransformChange) return UpdateMode == UpdateModeTypes::Always;
    // Validity comes first because PoseVersions dereferences the whole chain. An empty
    // m_solvedVersions differs from every pose, so the first check solves.
    return AreSettingsValid() && m_solvedVersions != PoseVersions();
}

IKSolver2D::Versions IKSolver2D::PoseVersions() const {
    return {GetTransform().Version(), Shoulder()->Version(), Elbow()->Version(), IKChainStart->Version()};
}

void IKSolver2D::OnUpdate() {
    if (!AreSettingsValid() || !ShouldUpdate()) return;
    UpdateIK();
    // Taken after solving, so that the solver's own turns do not count as a change.
    m_solvedVersions = PoseVersions();
}

void IKSolver2D::UpdateIK() {
    if (!AreSettingsValid()) return;
    Transform& shoulder = *Shoulder();
    Transform& elbow = *Elbow();
    const Vec2 handle = GetTransform().Position2D();
    const float reach = glm::distance(handle, shoulder.Position2D());
    const float upperBone = glm::distance(elbow.Position2D(), shoulder.Position2D());
    const float lowerBone = glm::distance(IKChainStart->Position2D(), elbow.Position2D());

    Aim(shoulder, elbow, handle);
    m_isInRange = reach < upperBone + lowerBone;
    if (m_isInRange) {
        // With a reach of 5, an upper bone of 3 and a lower one of 4, the cosine is 18 / 30 = 0.6,
        // a bend of about 53 degrees.
        AngleC = TriangleAngle(reach, upperBone, lowerBone) * (InvertIK ? -1.0f : 1.0f);
        if (std::abs(AngleC) > kSmallestBend) shoulder.Rotate({0.0f, 0.0f, AngleC});
    }
    // Must come last, since turning the shoulder moves the elbow. Out of range, both joints simply
    // point at the handle and the arm is straight.
    Aim(elbow, *IKChainStart, handle);
}
