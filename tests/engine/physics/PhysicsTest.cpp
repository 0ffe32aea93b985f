/*
 * Runs small scenes in the 2D and 3D physics and checks positions, notices and query results. The
 * fixture builds the floor, balls and a cart, and Watch attaches a Witness that records what the
 * engine reports to an object. Scene changes take effect in the simulation when Step or Run
 * advances it, while the queries see them at once. Expected positions follow from the sizes in the
 * scene texts, with tolerances where the solver is not exact.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Physics3D.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Writes down the enter and exit notices of its object.
class Witness : public Component {
public:
    std::vector<std::string> seen;
    // Counted rather than listed, since a stay notice comes again in each step.
    int stays = 0;
    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void(Collider&)> onEnter = [](Collider&) {};

    void OnTriggerEnter(Collider& other) override { Enter("trigger ", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { seen.push_back("left " + other.Name()); }
    void OnCollisionEnter(const Collision& collision) override { Enter("hit ", collision.other); }
    void OnCollisionExit(const Collision& collision) override { seen.push_back("parted " + collision.other.Name()); }
    void OnCollisionEnter3D(const Collision3D& collision) override { seen.push_back("3D " + collision.other.Name()); }

private:
    // The entry is written down before the handler runs, so it is recorded even if the handler
    // destroys the other object.
    void Enter(const std::string& kind, Collider& other) {
        seen.push_back(kind + other.Name());
        onEnter(other);
    }
};

/// How far a ray goes before it hits something; a ray that hits nothing goes infinitely far.
float HitDistance(Vec2 origin, Vec2 direction, float length) {
    const std::optional<RayHit> hit = Physics::Raycast(origin, direction, length);
    return hit ? hit->distance : kInfinity;
}

class PhysicsTest : public EngineFixture {
protected:
    // The box is 2 high and centred at y -1, so its top lies at y 0.
    Collider& Floor() {
        return Spawn<Collider>("{name: Floor, position: [0, -1], components: [BoxCollider: {size: [200, 2]}]}");
    }
    // With its radius of 0.5, a ball at rest on the floor has its centre at y 0.5.
    Body& Ball(Vec2 at) {
        auto& ball = Spawn<Body>("{name: Ball, components: [Body: {}, CircleCollider: {radius: 0.5}]}");
        ball.SetPosition(at);
        return ball;
    }
    // The wheels are children with bodies of their own, named by the joints. They hang 1 below the
    // cart at y 2 and have radius 1, so they just touch ground at y 0.
    Body& Cart() {
        return Spawn<Body>(R"(
name: Cart
position: [0, 2]
components:
  - Body: {mass: 10}
  - BoxCollider: {size: [4, 1]}
  - WheelJoint: {connectedBody: Back, frequency: 3, useMotor: true, motor: {maxTorque: 40}}
  - WheelJoint: {connectedBody: Front, frequency: 3, useMotor: true, motor: {maxTorque: 40}}
children:
  - {name: Back, position: [-2, -1], components: [Body: {}, CircleCollider: {radius: 1, friction: 3}]}
  - {name: Front, position: [2, -1], components: [Body: {}, CircleCollider: {radius: 1, friction: 3}]}
)");
    }
    static Witness& Watch(const SceneMember& member) { return member.GetObject().Add<Witness>(); }
};

}  // namespace

TEST_F(PhysicsTest, HighLayersFilterContactsAndSwitchAtRunTime) {
    // Layer 30 meets everything but 31. The ball starts on another layer and therefore lands on
    // the floor first.
    Physics::SetLayerCollisionMask(30, ~LayerMask::Of(31).bits);
    Floor().GetObject().SetLayer(31);
    Body& ball = Ball({0, 1});
    Witness& witness = Watch(ball);
    Run(1.0f);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.03f);
    // The switch has to end a contact that already exists: the ball falls through and the witness
    // hears of the parting.
    ball.GetObject().SetLayer(30);
    Run(1.0f);
    EXPECT_LT(ball.Position().y, -3.0f);
    EXPECT_THAT(witness.seen, ElementsAre("hit Floor", "parted Floor"));
}

TEST_F(PhysicsTest, NoticesReachColliderAndBodyOncePerPairWhateverIsRebuilt) {
    Spawn("{name: Zone, components: [BoxCollider: {size: 10, trigger: true}]}");
    auto& probe = Spawn<Collider>(R"(
name: Root
components: [Body: {type: Kinematic}]
children:
  - {name: Probe, components: [PolygonCollider: {points: [[0, 0], [2, 0], [2, 2], [1, 1], [0, 2]]}]}
)");
    // The probe has no body of its own and belongs to the one on Root, so a notice has to reach
    // both objects.
    Witness &own = Watch(probe), &root = Watch(*probe.AttachedBody());
    Step(2);
    // A scale of 0 flattens the shape and -1.5 mirrors it, so the collider is rebuilt while it
    // stays in the zone. That must bring neither a second entry nor an exit.
    for (const float scale : {0.0f, -1.5f}) {
        probe.GetTransform().SetLocalScale({scale, 1, 1});
        Step();
    }
    probe.AttachedBody()->SetPosition({50, 0});
    Step();
    EXPECT_THAT(own.seen, ElementsAre("trigger Zone", "left Zone"));
    EXPECT_EQ(root.seen, own.seen);
    // Of the five steps the first enters, the next three stay and the last leaves.
    EXPECT_EQ(own.stays, 3);
}

TEST_F(PhysicsTest, TriggersNoticeBodilessCollidersOnceTheyMove) {
    Witness& zone = Watch(Spawn("{name: Zone, components: [BoxCollider: {size: 10, trigger: true}]}"));
    // The floor lies in the zone from the start but never moves, so it is missing from the notices
    // below.
    Floor();
    SceneObject& brush = Spawn("{name: Brush, position: [50, 0], components: [CircleCollider: {}]}");
    Step(2);
    brush.GetTransform().SetPosition2D({0, 3});
    Step();
    EXPECT_THAT(zone.seen, ElementsAre("trigger Brush"));
}

TEST_F(PhysicsTest, HandlersMayDestroyAndSwitchAnything) {
    auto& zone = Spawn<Collider>("{name: Zone, components: [BoxCollider: {size: 10, trigger: true}]}");
    Witness& witness = Watch(zone);
    // Both balls are in the zone in the first step, so the second one's entry is still due when
    // the handler runs for the first.
    const Ref<Body> first = &Ball({-2, 0}), second = &Ball({2, 0});
    witness.onEnter = [&](Collider& other) {
        other.GetObject().Destroy();
        second->GetObject().SetActive(false);
    };
    Step(3);
    EXPECT_FALSE(first);
    // The second ball was switched off before its entry was told, which leaves one pair of
    // notices. The destroyed ball still gets its exit, with its name.
    EXPECT_THAT(witness.seen, ElementsAre("trigger Ball", "left Ball"));
}

TEST_F(PhysicsTest, QueriesSeeThisFramesChangesInZOrder) {
    auto& cup = Spawn<Collider>(R"(
name: Cup
components:
  - PolygonCollider: {trigger: true, points: [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]]}
)");
    Body& ball = Ball({20, 0});
    Step();
    // The point lies in the opening of the cup, which belongs to the outline's bounds but not to
    // its shape.
    EXPECT_EQ(Physics::OverlapPoint({1.5f, 2}), nullptr);
    // The ray falls through the opening from y 5 to the inner floor at y 1.
    EXPECT_NEAR(HitDistance({1.5f, 5}, {0, -1}, kInfinity), 4.0f, 1e-2f);
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(HitDistance({0.5f, 2}, {0, 1}, 0.1f), 0.0f);

    // No step follows this move, so the queries themselves have to take it in. At z -1 the ball
    // comes before the cup at z 0.
    ball.GetTransform().SetPosition({0.5f, 2, -1});
    EXPECT_THAT(Physics::OverlapBoxAll({1, 2}, {4, 4}), ElementsAre(ball.Get<Collider>(), &cup));
    ball.SetSimulated(false);
    EXPECT_THAT(Physics::OverlapPointAll({0.5f, 2}), ElementsAre(&cup));
    // Out of the simulation the ball is hidden from queries but keeps its bounds: 0.5 plus the
    // radius of 0.5.
    EXPECT_EQ(ball.Get<Collider>()->WorldBounds().max.x, 1.0f);
    EXPECT_FALSE(Physics::OverlapCircle({0, 0}, 5, LayerMask::Of(3)));
}

TEST_F(PhysicsTest, CollidersFollowScaleThroughZeroAndANewParent) {
    auto& box = Spawn<Collider>("{name: Box, components: [BoxCollider: {offset: [3, 0]}]}");
    Body& body = Ball({0, 0});
    // Without gravity the body stays at the origin, so the box's place depends on the scale alone.
    body.SetGravityScale(0.0f);
    box.GetTransform().SetParent(&body.GetTransform());
    // An eighth is exact in binary, so the scale hits 0 exactly on its way from 1 to -1; the bound
    // of -1.01 lets the last pass at -1 run.
    for (float scale = 1.0f; scale > -1.01f; scale -= 0.125f) {
        body.GetTransform().SetLocalScale({scale, std::abs(scale), 1});
        Step();
    }
    EXPECT_EQ(box.AttachedBody(), &body);
    // At scale -1 the offset of 3 is mirrored to -3.
    EXPECT_EQ(Physics::OverlapPoint({-3, 0}), &box);
    EXPECT_EQ(Physics::OverlapPoint({3, 0}), nullptr);

    // This destroys the body component and not its object, so the box lives on as a collider
    // without a body, in the same place.
    body.Destroy();
    Step(2);
    EXPECT_EQ(box.AttachedBody(), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({-3, 0}), &box);
}

TEST_F(PhysicsTest, ACartRollsOverSeamsWithoutABumpAndTakesItsWheelsAlong) {
    // The blocks are 10 long and laid end to end from x -10 to 200, so the wheels cross a seam
    // every 10 units besides the inner points at 3 and 7.
    for (int block = -1; block < 20; ++block) {
        Spawn<Collider>("{name: Road, components: [EdgeCollider: {points: [[0, 0], [3, 0], [7, 0], [10, 0]]}]}")
            .GetTransform()
            .SetPosition2D({block * 10, 0});
    }
    Body& cart = Cart();
    // Negative speed turns the wheels clockwise, which drives the cart to the right.
    for (WheelJoint* joint : cart.GetAll<WheelJoint>()) joint->motor.speed = -1000.0f;
    Run(5.0f);
    for (int step = 0; step < 120; ++step) {
        Step();
        ASSERT_NEAR(cart.Velocity().y, 0.0f, 0.05f);
    }
    // 1000 degrees are about 17.45 radians, and with a wheel radius of 1 that is also the speed in
    // units per second.
    EXPECT_NEAR(cart.Velocity().x, 1000.0f * kDegToRad, 0.2f);

    cart.SetPosition({0, 30});
    Step();
    // The front wheel hangs 1 below the cart, so it is at 29 only if its own body was moved along
    // with the cart.
    EXPECT_NEAR(cart.GetTransform().Find("Front")->Position().y, 29.0f, 0.2f);
}

TEST_F(PhysicsTest, ConstraintsAndMovesHold) {
    Body &slider = Ball({0, 0}), &pinned = Ball({5, 0}), &mover = Ball({10, 0});
    slider.SetConstraints(Freeze::X | Freeze::Rotation);
    pinned.SetConstraints(Freeze::Position);
    // The push to the right 0.1 above the centre both shoves and turns clockwise. The slider may
    // do neither and only falls, while the pinned ball can only turn.
    for (Body* body : {&slider, &pinned}) body->AddImpulseAt({1, 0}, body->Position() + Vec2(0, 0.1f));
    mover.MovePosition({40, 7});
    mover.MoveRotation(170.0f);
    Step();
    EXPECT_NEAR(glm::distance(mover.Position(), Vec2(40, 7)), 0.0f, 1e-3f);
    EXPECT_NEAR(mover.Angle(), 170.0f, 1e-2f);
    // The move arrives within the one step, however far it is, and leaves no speed behind.
    EXPECT_EQ(mover.Velocity(), Vec2(0.0f));
    Run(1.0f);
    EXPECT_NEAR(slider.Position().x, 0.0f, 1e-3f);
    EXPECT_LT(slider.Position().y, -4.0f);
    EXPECT_EQ(slider.Angle(), 0.0f);
    EXPECT_NEAR(pinned.Position().y, 0.0f, 1e-2f);
    EXPECT_LT(pinned.Angle(), -20.0f);

    // The velocity that is not a number is reported as an error in the log.
    mover.SetVelocity({std::nanf(""), 0});
    EXPECT_TRUE(log.TakeError("not finite"));
}

TEST_F(PhysicsTest, CableTargetAndHingeJointsHoldAndLetGo) {
    Body &hook = Ball({0, 0}), &load = Ball({0, -2});
    hook.SetKinematic(true);
    auto& cable = load.GetObject().Add<DistanceJoint>();
    cable.connectedBody = &hook;
    // The joint acts like a rope, slack at the starting distance of 2: the load falls freely until
    // it hangs 5 below the hook.
    cable.maxDistanceOnly = true;
    cable.distance = 5.0f;
    Run(2.0f);
    EXPECT_NEAR(load.Position().y, -5.0f, 0.05f);

    auto& pull = load.GetObject().Add<TargetJoint>();
    // The target is 2 from the hook, within the cable's length, so the two joints do not work
    // against each other.
    pull.SetTarget({2, 0});
    Run(1.0f);
    EXPECT_NEAR(glm::distance(load.Position(), Vec2(2, 0)), 0.0f, 0.05f);
    pull.SetEnabled(false);
    // With the pull switched off and the cable's other end gone, nothing holds the load any more.
    hook.GetObject().Destroy();
    Run(2.0f);
    EXPECT_LT(load.Position().y, -15.0f);

    auto& flap = Spawn<Body>(R"(
name: Flap
position: [20, 0]
components: [Body: {}, BoxCollider: {size: [4, 1], offset: [2, 0]}, HingeJoint: {limits: [-30, 0]}]
)");
    Step();
    // The hinge connects to no body and so holds the flap to a place in the world, which has to
    // follow when the flap is set elsewhere. The box hangs to the right of the hinge, so its
    // weight turns it down to the lower limit.
    flap.SetPosition({30, 5});
    Run(2.0f);
    EXPECT_NEAR(flap.Angle(), -30.0f, 2.5f);
    EXPECT_NEAR(glm::distance(flap.Position(), Vec2(30, 5)), 0.0f, 0.05f);
}

TEST_F(PhysicsTest, AnIgnoredPairPassesThrough) {
    Body& ball = Ball({0, 1});
    // Without this the ball would come to rest on the floor at y 0.5, as its fall starts right
    // above it.
    Floor().IgnoreCollision(*ball.Get<Collider>());
    Run(1.5f);
    EXPECT_LT(ball.Position().y, -3.0f);
}

TEST_F(PhysicsTest, BodiesIn3DAreBlownUpwardsAndUnseenIn2D) {
    Spawn("{name: Slab, position: [0, -0.5], components: [BoxCollider3D: {size: [100, 1]}]}");
    auto& block = Spawn<Body3D>("{name: Block, position: [2, 0.6, 4], components: [Body3D: {}, BoxCollider3D: {}]}");
    Witness& witness = Watch(block);
    Run(0.5f);
    EXPECT_THAT(witness.seen, ElementsAre("3D Slab"));
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 5), nullptr);
    // The block is about 4.5 from the centre, the root of 2 squared plus 4 squared, so the sphere
    // of radius 5 reaches it as well as the slab.
    EXPECT_EQ(Physics3D::OverlapSphere({0, 0.5f, 0}, 5).size(), 2u);

    block.AddExplosionForce(900.0f, {0, 0.5f, 0}, 5.0f, 3.0f);
    // The force shows in the velocity at once, before a step has run.
    EXPECT_GT(block.Velocity().x, 1.0f);
    EXPECT_GT(block.Velocity().y, block.Velocity().x);
    Step();
    // The blast's centre is at z 0, 4 units away from the block in depth, yet the block keeps its
    // z exactly.
    EXPECT_EQ(block.GetTransform().Position().z, 4.0f);
}
