#pragma once

#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "sound/SoundName.h"

namespace SL {

class CarEventTrigger;

/// A soft heap of dirt, which shapes the mesh renderer and the polygon collider on its object. At a dig site the
/// truck's tool bites into it; in the companion's load bed it grows with each lump. Its origin is its bottom left.
/// Lengths are multiplied by `scaleFactor`, except `growForce`; radii count columns from side to side.
class DynamicGroundMesh : public engine::Component {
public:
    bool isForEvent = false;  ///< A dig site's pile, not a load bed.
    bool updateOneFromOutOfTwo = false;

    float scaleFactor = 1.0f;
    int width = 40;
    int divisions = 40;
    engine::Curve meshCurve;       ///< The height at the start, from 0 at the left to 1 at the right.
    engine::Curve meshCurveMax;    ///< The most that it ever shows.
    float erosionDistance = 1.3f;  ///< Neighbouring columns slump when they differ by more.

    int eatRadius = 8;
    float eatForce = 3.0f;
    engine::Curve eatCurve;  ///< What is added to the depth across a bite, from 0 to 0.15.
    int growRadius = 3;
    float growForce = 0.5f;
    SoundNames eatGroundSounds;
    engine::Ref<engine::SceneObject> crumbsTemplate;  ///< Particles for each bite or lump.

    engine::Ref<engine::SceneObject> throwMudTemplate;  ///< The load that a tool takes away.
    engine::Ref<engine::SceneObject> currentMudObject;  ///< The one on the shovel.
    float scoopedAngle = -123.0f;                       ///< At which the shovel holds it.
    engine::Ref<engine::SceneObject> heldMudTemplate;   ///< Shown in the claw until it opens.

    static void Describe(engine::Schema<DynamicGroundMesh>& schema);

    void ResetGround();
    /// Bites, or heaps up, at a point of the world.
    void EatGround(float x, float y, bool grow);
    void UniformGrow();

    // The steps of building and settling it.
    void GenerateGroundMesh();
    void GroundScorche();  ///< Lets steep sides slump.
    void GroundPhysics();  ///< Eases the shown heights towards their targets.
    void UpdateMesh();
    void UpdateCollider();

    /// As shown: the bottom left corner, the top of each column, the bottom right corner. Empty until it is built.
    const std::vector<engine::Vec2>& Outline() const { return m_outline; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine SetUpCR();

    void Disturb(float volume);
    int LastPoint() const { return static_cast<int>(m_outline.size()) - 1; }

    void Receive(engine::Collider& lump);
    void FillClaw(CarEventTrigger& site, engine::Transform& claw);
    engine::Routine ShowLoadCR(engine::Ref<CarEventTrigger> site, engine::Ref<engine::SceneObject> picture);
    void FillShovel(CarEventTrigger& site, engine::Transform& tip);
    void HandOverLoad(CarEventTrigger& site, engine::Vec3 bite);

    std::vector<engine::Vec2> m_outline;
    std::vector<float> m_targetHeights;
    std::vector<float> m_velocities;
    std::vector<int> m_triangles;

    int m_framesToSettle = 0;
    int m_erodedColumn = 1;
    float m_erosionTimer = 0.0f;
    float m_colliderTimer = 0.0f;
    float m_timeSinceSound = 1.0f;
};

}  // namespace SL
