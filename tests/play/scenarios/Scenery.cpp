/*
 * Drives through a city and three trip places to test props, buildings and sleeping scenery, then
 * plays a demo scene of flicks, pulls and taps. Two entry functions, handed to the constants at
 * the end, run their steps in a fixed order on one Player. The city steps share a single launch
 * and move the truck onward, so each one picks its target relative to where the step before left
 * the truck. The watcher is built afresh for each stretch of road and fed while the truck drives.
 */
#include "effects/touch/Animationtouch.h"
#include "effects/touch/TriggerSkeletonAnimationSL.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/distance/UpdaterOnDistanceBehaviour.h"
#include "play/Menus.h"
#include "truck/vehicle/MoveCarInput.h"

using namespace engine;

namespace play {
namespace {

/// Looks, frame by frame, for scenery that sleeps in view, and for a view in which nothing moves.
class SceneryWatch {
public:
    // Takes the list once, inactive objects included, and notes which are awake at that moment.
    // Scenery already awake therefore does not count as waking, and anything created later is not
    // watched.
    explicit SceneryWatch(Player& player) : m_player(player) {
        for (UpdaterOnDistanceBehaviour* sleeper : FindAll<UpdaterOnDistanceBehaviour>(Inactive::Include)) {
            for (Renderer* renderer : sleeper->GetAllInChildren<Renderer>(Inactive::Include)) {
                m_things.push_back({renderer, renderer->GetObject().IsActive()});
            }
        }
    }

    // Compares each renderer with its state at the previous call, so it has to run throughout the
    // drive; a long pause between calls could miss a waking or a sleeper that came into view.
    void Check() {
        const Area view = Camera::Main()->VisibleRect();
        int inView = 0;
        for (auto& [renderer, wasAwake] : m_things) {
            if (!renderer) continue;
            const bool isAwake = renderer->GetObject().IsActive();
            const bool isInView = Flattened(renderer->WorldBounds()).Overlaps(view);
            if (isInView && !isAwake) m_player.Expect(false, renderer->GetObject().Path() + " to wake out of sight");
            inView += isInView;
            // Counts the change from asleep to awake, not the time spent awake: asleep, awake,
            // awake, asleep, awake adds two.
            wakings += isAwake && !wasAwake;
            wasAwake = isAwake;
        }
        m_player.Expect(inView > 0, "something alive on every screenful");
    }

    // Read by the caller after the drive, as proof that the stretch had sleeping scenery to test
    // at all.
    int wakings = 0;

private:
    struct Thing {
        Ref<Renderer> renderer;
        bool wasAwake;
    };

    Player& m_player;
    std::vector<Thing> m_things;
};

/// The nearest one that is more than `lead` ahead of the truck.
template <class T>
Ref<T> NextAhead(Player& player, float lead) {
    const auto xOf = [](const T* thing) { return thing->GetTransform().Position().x; };
    std::vector<T*> things = FindAll<T>(Inactive::Include);
    // With the truck at 100 and a lead of 90, a thing at 190 stays and one at 189 is dropped.
    std::erase_if(things, [&](const T* thing) { return xOf(thing) < TruckX(player) + lead; });
    // The minimum of an empty range is undefined, so this check has to come before it.
    player.Expect(!things.empty(), "more scenery ahead");
    return std::ranges::min(things, {}, xOf);
}

void TouchProp(Player& player) {
    constexpr float kLead = 18.0f;
    // Looks 90 units ahead, five times the parking distance, because the prop must still be asleep
    // for the next check; parking 18 units short of it then wakes it.
    const Ref prop = NextAhead<SL::Animationtouch>(player, 5.0f * kLead);
    player.Expect(!prop->GetObject().IsActive(), "a far prop to sleep");
    ParkAt(player, prop->GetTransform().Position().x - kLead);
    player.Wait(1.0f);

    // The handler is added without an owner and can outlive this function, so it holds the counter
    // through a shared pointer instead of a reference to a local.
    const auto plays = std::make_shared<int>(0);
    prop->skeleton->onAnimationStart.Add(kNoOwner, [plays](const std::string& name) { *plays += name == "touch"; });
    const Ref input = Truck(player)->carMove;
    const Vec2 point = player.PointOf(prop->GetTransform().Position() + Vec3(0.0f, 3.0f, 0.0f));
    player.Press(point);
    player.Wait(0.4f);
    player.Expect(!input->allowCarMovement, "the touch to hold the truck");
    player.Reach("a touched prop performs");
    player.Release();
    // This second touch lands on the same point while the first performance may still run; the
    // count below must stay at one.
    player.Tap(point);
    player.WaitFor("the prop to finish", [&] { return !prop->IsAnimBlocked(); });
    player.Expect(*plays == 1, "one performance for two quick touches");
    player.Expect(player.log.Contains("Playing " + prop->touchAnimationSound), "the prop's sound");
    player.Expect(input->allowCarMovement, "the drive to be given back");
}

void VisitBuilding(Player& player) {
    const Ref building = NextAhead<SL::TriggerSkeletonAnimationSL>(player, 60.0f);
    const Ref skeleton = building->skeletonAnimation;
    player.Expect(building->IsWaiting() && skeleton->AnimationTime() == 0.0f, "the building to stand still");
    DriveUntil(player, "the building", [&] { return !building->IsWaiting(); });
    // Gives the greeting time to pass the one-second mark that the next line asks for.
    player.Wait(1.3f);
    player.Expect(skeleton->CurrentAnimation() == "greet" && skeleton->AnimationTime() > 1.0f, "a greeting");
    player.Reach("a building greets the truck");
    player.WaitFor("the building to idle", [&] { return skeleton->CurrentAnimation() == "idle"; });
    // The building must return to waiting once the truck is past, which is the state it was found
    // in.
    DriveUntil(player, "the building to be left behind", [&] { return building->IsWaiting(); });
}

void WatchWhileDriving(Player& player, float distance) {
    SceneryWatch watch(player);
    const float goal = TruckX(player) + distance;
    // The condition doubles as the per-frame hook: the scenery is checked each time the drive asks
    // whether the goal is reached.
    DriveUntil(player, "the end of the stretch", [&] {
        watch.Check();
        return TruckX(player) > goal;
    });
    player.Expect(watch.wakings > 0, "scenery to wake on the way");
}

void PlayScenery(Player& player) {
    LaunchCity(player);
    TouchProp(player);
    VisitBuilding(player);
    WatchWhileDriving(player, 900.0f);
    player.Reach("round the city");

    for (const Place place : {Place::Quarry, Place::Farm, Place::Village}) {
        LaunchTrip(player, Vehicle::Bulldozer, place);
        WatchWhileDriving(player, 220.0f);
        player.Reach(fmt::format("along the {}", EnumName(place)));
    }
}

void FlickBall(Player& player) {
    const Ref ball = player.Find("Ball");
    const Vec2 start = player.PointOf(ball);
    player.Drag(start, start + player.At(-0.05f, 0.15f), 0.15f);
    // Read after the finger has let go, so the further rise of two units has to come from the
    // ball's own speed and not from the drag.
    const float releaseHeight = ball->GetTransform().Position().y;
    player.Wait(0.3f);
    player.Expect(ball->GetTransform().Position().y > releaseHeight + 2.0f, "the ball to fly on");
    player.Reach("the ball is flicked");
    player.WaitFor("the ball to fall", [&] { return ball->GetTransform().Position().y < 0.0f; });
}

void SwingRope(Player& player) {
    const Ref end = player.Find("RopeEnd");
    const auto x = [&] { return end->GetTransform().Position().x; };
    const float restX = x();
    const Vec2 start = player.PointOf(end);
    // Press, slide and release are separate so that the rope can be measured while the finger
    // still holds it.
    player.Press(start);
    player.Slide(start + player.At(-0.06f, 0.07f), 0.8f);
    player.Expect(x() < restX - 2.0f, "the rope to follow the finger");
    player.Reach("the rope is pulled aside");
    player.Release();
    // The pull went to the left, so passing the rest position by one unit on the right shows a
    // real swing and not just a return.
    player.WaitFor("the rope to swing through", [&] { return x() > restX + 1.0f; });
}

void TapCharacters(Player& player) {
    const Ref frog = player.Find("Frog")->Get<SkeletonAnimation>();
    player.Tap(frog);
    // Checked straight after the tap, before the leap can end and the frog goes back to idle.
    player.Expect(frog->CurrentAnimation() == "touch" && player.log.Contains("Playing FrogCroak"), "the frog to leap");
    for (const char* name :
         {"FairBubbleMachine", "FairPrizes", "FairCannon", "Sheep", "Jelly", "Sleeper", "SandCastle", "Hen"}) {
        player.Tap(player.Find(name));
    }
    player.Reach("everybody is tapped");
    player.WaitFor("the frog to sit again", [&] { return frog->CurrentAnimation() == "idle"; });
}

void PlayEffects(Player& player) {
    player.Launch("Demo_Effects");
    player.Wait(1.0f);
    player.Reach("the funfair");
    FlickBall(player);
    SwingRope(player);
    TapCharacters(player);
    player.Wait(3.0f);
    player.Reach("all is calm again");
}

const Scenario kScenery("scenery", "touches a prop, is greeted by a building, and sees nothing pop up", &PlayScenery);
const Scenario kEffects("effects", "the funfair: flicks a ball, swings a rope and taps the characters", &PlayEffects);

}  // namespace
}  // namespace play
