#include "truck/looks/TelescopicArm.h"

#include "engine/core/Core.h"

using namespace engine;

ENGINE_TYPE(SL::TelescopicArm);

namespace SL {
namespace {

constexpr float kShortestReach = 1.0f;
/// How far a ram stays inside the piece it slides out of.
constexpr float kRamTuck = 1.0f;

void Lay(Transform* piece, Vec2 position, float angle) {
    if (!piece) return;
    piece->SetLocalPosition2D(position);
    piece->SetLocalAngle(angle);
}

/// A ram grows once even its whole length would leave a gap between its piece and the joint it ends at.
void Extend(Transform* ram, float span, float pieceLength, float ramLength) {
    if (!ram || ramLength <= 0.0f) return;
    const float scale = std::max(1.0f, (span - pieceLength + kRamTuck) / ramLength);
    ram->SetLocalScale(Vec3(scale, 1.0f, 1.0f));
}

}  // namespace

void TelescopicArm::Describe(Schema<TelescopicArm>& schema) {
    schema.Field("wrist", &TelescopicArm::wrist)
        .Field("boom", &TelescopicArm::boom)
        .Field("boomRam", &TelescopicArm::boomRam)
        .Field("stick", &TelescopicArm::stick)
        .Field("stickRam", &TelescopicArm::stickRam)
        .Field("boomLength", &TelescopicArm::boomLength)
        .Field("stickLength", &TelescopicArm::stickLength)
        .Field("retractedReach", &TelescopicArm::retractedReach)
        .Field("ramLength", &TelescopicArm::ramLength);
}

void TelescopicArm::OnLateUpdate() {
    if (!wrist) return;
    const Vec2 end = GetTransform().InverseTransformPoint(wrist->Position());
    const float reach = std::max(glm::length(end), kShortestReach);
    const float stretch = std::max(1.0f, reach / retractedReach);
    const float upper = boomLength * stretch;
    const float lower = stickLength * stretch;

    // The law of cosines gives the angle at the foot.
    const float cosine = (reach * reach + upper * upper - lower * lower) / (2.0f * reach * upper);
    const float boomAngle = AngleOf(end) + std::acos(Clamp(cosine, -1.0f, 1.0f)) * kRadToDeg;
    const Vec2 elbow = DirectionOf(boomAngle) * upper;
    const float stickAngle = AngleOf(end - elbow);

    Lay(boom, Vec2(0.0f), boomAngle);
    Lay(boomRam, elbow, boomAngle);
    Lay(stick, elbow, stickAngle);
    Lay(stickRam, end, stickAngle);
    Extend(boomRam, upper, boomLength, ramLength);
    Extend(stickRam, lower, stickLength, ramLength);
}

}  // namespace SL
