/*
 * Models a heap as a row of columns whose shown heights chase separate target heights. Bites and
 * lumps change the targets only; GroundScorche then levels steep neighbours among them,
 * GroundPhysics eases the outline towards them, and UpdateMesh and UpdateCollider turn the outline
 * into geometry. This runs only while m_framesToSettle is above zero, and both building and
 * Disturb refill that count. A trigger contact either swells the heap by a lump or, on an event
 * pile, loads the truck's tool and advances the site's eventState.
 */
#include "world/dirt/DynamicGroundMesh.h"

#include "engine/core/Core.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/data/DataStonelay.h"
#include "framework/functions/ScreenInfo.h"
#include "framework/tween/Tween.h"
#include "sound/SoundManager.h"
#include "truck/vehicle/WheelJointCarMovement.h"
#include "world/dirt/Mud.h"
#include "world/sites/CarEventTrigger.h"

using namespace engine;
using SL::Managers::DataStonelay;

ENGINE_TYPE(SL::DynamicGroundMesh);

namespace SL {
namespace {

constexpr float kBuildDelay = 0.3f;
constexpr int kFramesToWaitForData = 50;

constexpr int kSettlingFrames = 50;
constexpr float kColliderPeriod = 0.8f;
constexpr float kErosionRate = 25.0f;
constexpr float kSmoothTime = 0.2f;
constexpr float kLowestHeight = 0.1f;
constexpr float kEatCurveLength = 0.15f;

constexpr float kSoundPause = 0.5f;
constexpr float kGrowVolume = 0.8f;

constexpr float kClosedJawAngle = -42.0f;
constexpr float kJawTime = 0.5f;
constexpr float kScoopTime = 0.3f;
const Vec3 kShovelBiteOffset{-1.0f, 0.0f, 0.0f};

}  // namespace

void DynamicGroundMesh::Describe(Schema<DynamicGroundMesh>& schema) {
    using Pile = DynamicGroundMesh;
    schema.Field("isForEvent", &Pile::isForEvent)
        .Field("updateOneFromOutOfTwo", &Pile::updateOneFromOutOfTwo)
        .Field("scaleFactor", &Pile::scaleFactor)
        .Field("width", &Pile::width)
        .Field("divisions", &Pile::divisions)
        .Field("meshCurve", &Pile::meshCurve)
        .Field("meshCurveMax", &Pile::meshCurveMax)
        .Field("erosionDistance", &Pile::erosionDistance)
        .Field("eatRadius", &Pile::eatRadius)
        .Field("eatForce", &Pile::eatForce)
        .Field("eatCurve", &Pile::eatCurve)
        .Field("growRadius", &Pile::growRadius)
        .Field("growForce", &Pile::growForce)
        .Field("eatGroundSounds", &Pile::eatGroundSounds)
        .Field("crumbsTemplate", &Pile::crumbsTemplate)
        .Field("throwMudTemplate", &Pile::throwMudTemplate)
        .Field("heldMudTemplate", &Pile::heldMudTemplate)
        .Field("scoopedAngle", &Pile::scoopedAngle)
        .Action("ResetGround", &Pile::ResetGround);
}

void DynamicGroundMesh::OnStart() {
    StartTask(SetUpCR());
}

Routine DynamicGroundMesh::SetUpCR() {
    co_await Seconds(kBuildDelay);
    ResetGround();
    m_framesToSettle = kSettlingFrames;

    // Waits at most 50 frames for the game data. If it has not come by then, GroundColor() is
    // empty and the material keeps its own colour.
    for (int i = 0; i < kFramesToWaitForData && !DataStonelay::Instance(); ++i) co_await NextFrame();
    auto* renderer = Get<MeshRenderer>();
    if (const auto color = GroundColor(); color && renderer) {
        renderer->EditSharedMaterial().SetColor("_Diffusecolor", *color);
    }
}

// GenerateGroundMesh must come first, because the other steps index the arrays that it fills. With
// fewer than two divisions there is no pair of columns to span a triangle, so the old shape is
// left alone.
void DynamicGroundMesh::ResetGround() {
    if (divisions < 2) return Log::Error("The dirt pile {} needs at least two divisions", Name());
    GenerateGroundMesh();
    GroundScorche();
    GroundPhysics();
    UpdateMesh();
    UpdateCollider();
}

void DynamicGroundMesh::GenerateGroundMesh() {
    const float columns = static_cast<float>(divisions);
    // A width of 40 with 40 divisions at scale 1 gives a step of 1: the columns stand at x = 0 to
    // 39, and the right corner is at 39 too.
    const float step = static_cast<float>(width) / columns * scaleFactor;
    m_outline.assign(1, Vec2(0.0f));
    for (float column = 0.0f; column < columns; ++column) {
        m_outline.emplace_back(step * column, meshCurve.Evaluate(column / columns) * scaleFactor);
    }
    m_outline.emplace_back(m_outline.back().x, 0.0f);

    // Velocities and targets get one entry per outline point, corners included, so that one index
    // fits all three arrays. With 40 divisions there are 42 points, and columns are points 1 to
    // 40.
    m_velocities.assign(m_outline.size(), 0.0f);
    m_targetHeights.clear();
    for (const Vec2& point : m_outline) m_targetHeights.push_back(point.y);

    // A strip of columns on the base line stays true however their tops move.
    m_triangles.clear();
    for (int column = 0; column + 1 < divisions; ++column) {
        // UpdateMesh writes two vertices per column, foot then top. Column 0 therefore joins
        // column 1 through the triangles 0, 2, 3 and 0, 3, 1. The two orders must stay in step.
        const int foot = 2 * column;
        m_triangles.insert(m_triangles.end(), {foot, foot + 2, foot + 3, foot, foot + 3, foot + 1});
    }
}

void DynamicGroundMesh::UpdateMesh() {
    auto* renderer = Get<MeshRenderer>();
    if (!renderer) return;
    std::vector<Vec2> strip;
    strip.reserve(2 * m_outline.size());
    // Both corners are left out, since each column brings its own foot on the base line.
    for (int i = 1; i < LastPoint(); ++i) strip.insert(strip.end(), {Vec2(m_outline[i].x, 0.0f), m_outline[i]});
    renderer->SetMesh(strip, m_triangles);
}

void DynamicGroundMesh::UpdateCollider() {
    auto* collider = Get<PolygonCollider>();
    if (!collider) return;
    std::vector<Vec2> path;
    for (int i = 0; i < LastPoint() - 1; i += 2) path.push_back(m_outline[i]);
    collider->SetPoints(std::move(path));
}

void DynamicGroundMesh::OnUpdate() {
    // Counted before the early returns, so that the pause between sounds also runs out while the
    // heap rests or is off screen.
    m_timeSinceSound += Time::Delta();
    if (m_framesToSettle == 0) return;
    const auto* collider = Get<Collider>();
    // Off screen the count is kept, not spent, and the heap goes on settling when it is seen
    // again.
    if (!collider || !PW::Functions::ScreenInfo::IsInsideScreen(*collider)) return;

    // When halved, only even counts do the work: 50 frames give 25 passes.
    if (!updateOneFromOutOfTwo || m_framesToSettle % 2 == 0) {
        GroundScorche();
        GroundPhysics();
        UpdateMesh();
    }
    // The collider follows at most once in 0.8 seconds of settling, far less often than the mesh.
    // The timer stands still while the heap rests.
    m_colliderTimer -= Time::Delta();
    if (m_colliderTimer < 0.0f) {
        UpdateCollider();
        m_colliderTimer = kColliderPeriod;
    }
    --m_framesToSettle;
}

// Looks at one pair of columns at a time, sweeping from left to right.
void DynamicGroundMesh::GroundScorche() {
    // With 40 divisions and a frame of 1/60 second this takes off about 16.7, so each call handles
    // a pair. The timer restarts at 1 without carrying the excess over, so a call never handles
    // more than one.
    m_erosionTimer -= Time::Delta() * static_cast<float>(divisions) * kErosionRate;
    if (m_erosionTimer >= 0.0f) return;
    m_erosionTimer = 1.0f;

    // The last column has no right neighbour but the corner, so it is passed over and the sweep
    // starts again at column 1.
    if (m_erodedColumn + 1 < LastPoint()) {
        float& left = m_targetHeights[m_erodedColumn];
        float& right = m_targetHeights[m_erodedColumn + 1];
        // Averaging moves dirt without adding or losing any. At scale 1 and a distance of 1.3,
        // heights 5 and 3 both become 4, while 5 and 4 stay.
        if (std::abs(left - right) > erosionDistance * scaleFactor) left = right = (left + right) / 2.0f;
    }
    if (++m_erodedColumn >= LastPoint()) m_erodedColumn = 1;
}

void DynamicGroundMesh::GroundPhysics() {
    for (int i = 1; i < LastPoint(); ++i) {
        const float height =
            SmoothDamp(m_outline[i].y, m_targetHeights[i], m_velocities[i], kSmoothTime, Time::Delta());
        const float highest = meshCurveMax.Evaluate(static_cast<float>(i) / static_cast<float>(divisions));
        // Only the shown height is limited; the target is not. A column dug to a target of -2
        // shows 0.1 at scale 1, and growing it by 0.5 changes nothing visible until the target has
        // climbed above that floor.
        m_outline[i].y = Clamp(height, kLowestHeight * scaleFactor, highest * scaleFactor);
    }
}

void DynamicGroundMesh::Disturb(float volume) {
    // Refilled even when the sound is skipped, or a quick second bite would not be fully eased in.
    m_framesToSettle = kSettlingFrames;
    if (m_timeSinceSound <= kSoundPause) return;
    m_timeSinceSound = 0.0f;
    PW::SoundManager::PlayRandomSound(eatGroundSounds)->SetVolume(volume);
}

void DynamicGroundMesh::EatGround(float x, float y, bool grow) {
    // An outline without width would make the division below fail.
    if (m_outline.empty() || m_outline.back().x <= 0.0f) return;
    Disturb(1.0f);

    const float localX = GetTransform().InverseTransformPoint({x, y, 0.0f}).x;
    // Turns a place along the heap into a point index. With the right corner at 39 and 40
    // divisions, a local x of 19.5 gives 20.
    const float middle = localX / m_outline.back().x * static_cast<float>(divisions);
    const auto heightAt = [&](int offset) -> float& {
        // Offsets past an end land on the outermost index instead of outside the array.
        return m_targetHeights[static_cast<int>(Clamp<float>(middle + static_cast<float>(offset), 1, LastPoint()))];
    };
    // Read once before the loop, so that the columns changed below do not shift the level. From a
    // height of 10 at scale 1, a bite of force 3 aims at 7, and growth of 0.5 at 10.5.
    const float level = heightAt(0) + (grow ? growForce : -eatForce * scaleFactor);
    const int radius = grow ? growRadius : eatRadius;
    const int halfRadius = radius / 2;  // Whole points on either side.
    // A radius of 8 covers offsets -4 to 3, and a radius of 3 covers -1 and 0.
    for (int offset = -halfRadius; offset < halfRadius; ++offset) {
        const float across = static_cast<float>(offset + halfRadius) / static_cast<float>(radius);
        const float height = level - eatCurve.Evaluate(kEatCurveLength * across) * scaleFactor;
        // A bite only lowers, so a column that is already deeper keeps its depth. Heaping up sets
        // the new level whatever stood there.
        heightAt(offset) = grow ? height : std::min(heightAt(offset), height);
    }
}

void DynamicGroundMesh::UniformGrow() {
    if (m_outline.empty()) return;
    Disturb(kGrowVolume);
    for (int i = 1; i < LastPoint(); ++i) m_targetHeights[i] += growForce;
}

void DynamicGroundMesh::OnTriggerEnter(Collider& other) {
    if (m_outline.empty()) return;
    if (!isForEvent) return Receive(other);

    const WheelJointCarMovement* truck = DataStonelay::GetCar();
    CarEventTrigger* site = truck ? truck->currentEvent.Get() : nullptr;
    // The tool gets a load only at a site that has been touched, is unfinished and is not loaded
    // already, so one load has to go before the next bite.
    if (!site || site->IsLoaded() || !site->HasBeenTouched() || site->isFinished) return;
    if (other.Name() == "Pince") FillClaw(*site, other.GetTransform());
    if (other.Name() == "BoutDePelle") FillShovel(*site, other.GetTransform());
}

void DynamicGroundMesh::Receive(Collider& lump) {
    // A doomed lump may still report a contact, and it must not swell the heap twice.
    if (!IsMud(lump) || lump.GetObject().IsDoomed()) return;
    UniformGrow();
    Instantiate(crumbsTemplate, {.position = lump.GetTransform().Position()});
    DestroyObject(&lump);
}

void DynamicGroundMesh::FillClaw(CarEventTrigger& site, Transform& claw) {
    site.TurnJaws(kClosedJawAngle, kJawTime);
    // Comes before ShowLoadCR, which takes the picture away as soon as the site no longer counts
    // as loaded.
    HandOverLoad(site, claw.Position());
    Start(ShowLoadCR(&site, Instantiate(heldMudTemplate, {.parent = &claw})));
}

Routine DynamicGroundMesh::ShowLoadCR(Ref<CarEventTrigger> site, Ref<SceneObject> picture) {
    // Also ends if the site is destroyed during the wait, so the picture does not outlive it. The
    // references are held by value in the coroutine, which keeps them valid across frames.
    co_await Until([&] { return !site || !site->IsLoaded(); });
    DestroyObject(picture);
}

void DynamicGroundMesh::FillShovel(CarEventTrigger& site, Transform& tip) {
    if (site.toolRB) {
        PW::Tween::Launch(
            Tweens::RotateZ(site.toolRB->GetTransform(), scoopedAngle, kScoopTime).SetEase(Ease::InOutCirc));
    }
    // The bite lands one unit to the left of the tip, while the load itself hangs at the tip.
    HandOverLoad(site, tip.Position() + kShovelBiteOffset);
    currentMudObject = Instantiate(throwMudTemplate, {.parent = &tip, .position = tip.Position()});
    if (currentMudObject) currentMudObject->SetName("Mud_Instance");
}

void DynamicGroundMesh::HandOverLoad(CarEventTrigger& site, Vec3 bite) {
    // Checked before the increment at the end, so the destination pulses for the first load only.
    if (site.eventState == 0) site.PulseDestination();
    EatGround(bite.x, bite.y, false);
    // The heap was bitten at the tool's own position; the crumbs are moved to the nearest point of
    // the collider's bounds, in case the tool is outside them.
    if (const auto* collider = Get<Collider>()) bite = collider->WorldBounds().ClosestPoint(bite);
    Instantiate(crumbsTemplate, {.position = bite});
    ++site.eventState;
}

}  // namespace SL
