/*
 * Drives or carries the truck along the title's road and the city and fails as soon as the world
 * behind it shows a flaw. In the two driving scenarios a RoadWatch sits inside the wait condition,
 * so each poll for the truck's position also inspects the road, the background and the motion. The
 * watch keeps a history across polls, which is why one instance serves all stages of a scenario.
 * The carrying scenario does without it and looks only for the truck falling.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/constants/Layers.h"
#include "framework/constants/Scenes.h"
#include "play/Menus.h"
#include "world/level/MapGenerator2.h"
#include "world/parallax/ParalaxLayer.h"

using namespace engine;

namespace play {
namespace {

constexpr float kProbeHeight = 30.0f;
// Measured per frame, not per second, so the truck speed it allows depends on the frame rate.
constexpr float kLongestStep = 1.0f;
/// By how much the camera's acceleration may change from one frame to the next: about half a pixel.
constexpr float kJolt = 0.025f;
/// Turning round at full speed makes one kink in the camera's path, which shows in up to three frames.
constexpr int kMostJoltsInASecond = 3;

// The ray starts at height 30 and is 60 long, so it finds ground between y = 30 and y = -30.
bool HasGroundAt(float x) {
    return Physics::Raycast({x, kProbeHeight}, {0.0f, -1.0f}, 2.0f * kProbeHeight,
                            SL::Constants::Layers::GroundForWheelsMask)
        .has_value();
}

/// Whether the pieces of a background layer leave no gap across the view.
bool Covers(const SL::ParalaxLayer& layer, const Area& view) {
    std::vector<Bounds> pieces;
    for (const Renderer* piece : layer.GetAllInChildren<Renderer>()) pieces.push_back(piece->WorldBounds());
    std::ranges::sort(pieces, {}, [](const Bounds& piece) { return piece.min.x; });
    // Everything from the view's left edge up to here is known to be covered. With a view from 0
    // to 20 and pieces -5..8, 8..15 and 16..30 it grows to 8, then 15; the last piece starts
    // beyond 15, so the result is false. This needs the sorting by left edge: after one gap, no
    // later piece can close it.
    float covered = view.min.x;
    for (const Bounds& piece : pieces) {
        if (piece.min.x <= covered) covered = std::max(covered, piece.max.x);
    }
    return covered >= view.max.x;
}

/// Looks, frame by frame, for a gap in the road or the background and for a jump of the truck or the camera.
class RoadWatch {
public:
    // Layers are collected once, so the scene must be loaded before the watch is built. Gaps
    // between clouds are not checked.
    explicit RoadWatch(Player& player) : m_player(player), m_truck(Truck(player)) {
        for (SL::ParalaxLayer* layer : FindAll<SL::ParalaxLayer>()) {
            if (!layer->isCloud) m_layers.push_back(layer);
        }
        player.Expect(!m_layers.empty(), "background layers");
    }

    /// Gives the truck's x.
    float Check() {
        const Area view = Camera::Main()->VisibleRect();
        const Vec2 truck = m_truck->GetTransform().Position2D();
        // A second call in the same frame must not add a sample, as it would look like a break in
        // the sequence and clear the history.
        if (m_lastFrame != Time::Frame()) CheckMotion({truck.x, view.Center().x});
        m_player.Expect(truck.y > 0.0f, "the truck to stay on the road");
        m_player.Expect(HasGroundAt(view.min.x) && HasGroundAt(view.max.x), "road from one edge to the other");
        for (const auto& layer : m_layers) m_player.Expect(Covers(*layer, view), "no gap in layer " + layer->Name());
        return truck.x;
    }

private:
    struct Xs {
        float truck, camera;
    };

    void CheckMotion(Xs now) {
        // Differences across skipped frames would look like jumps, so the history starts again and
        // the motion checks pause until it holds four samples. Jolt times stay and expire by age.
        if (std::exchange(m_lastFrame, Time::Frame()) != Time::Frame() - 1) m_history.clear();
        m_history.push_back(now);
        if (m_history.size() < 4) return;

        const auto ago = m_history.rbegin();
        // Third difference of the position, which is zero under constant acceleration: for 0, 1,
        // 4, 9 it is (9 - 0) - 3 * (4 - 1) = 0. A single jump of 0.1 in a resting camera gives
        // 0.1, -0.3, 0.3, -0.1, which is four jolts and one too many.
        const float jerk = (now.camera - ago[3].camera) - 3.0f * (ago[1].camera - ago[2].camera);
        m_player.Expect(std::abs(now.truck - ago[1].truck) < kLongestStep, "the truck to move without a jump");
        if (std::abs(jerk) > kJolt) m_joltTimes.push_back(Time::Now());
        std::erase_if(m_joltTimes, [](float time) { return time < Time::Now() - 1.0f; });
        m_player.Expect(m_joltTimes.size() <= kMostJoltsInASecond, "the camera to move without jitter");
    }

    Player& m_player;
    Ref<SL::WheelJointCarMovement> m_truck;
    std::vector<Ref<SL::ParalaxLayer>> m_layers;
    std::vector<Xs> m_history;  ///< Of consecutive frames.
    std::vector<float> m_joltTimes;
    int m_lastFrame = 0;
};

void PlayMenuRoad(Player& player) {
    constexpr float kStage = 500.0f;
    player.Launch();
    player.WaitForScene(SL::Constants::Scenes::TitleScreen);
    player.Wait(1.0f);
    player.Reach("Grumo sets off");

    RoadWatch watch(player);
    for (const float x : {kStage, 2.0f * kStage, 3.0f * kStage}) {
        const auto isThere = [&] { return watch.Check() > x; };
        player.WaitFor("Grumo to drive on by himself", isThere, 60.0f);
        player.Reach(fmt::format("{} down the road", x));
    }
}

void PlayCity(Player& player) {
    constexpr int kStagesPerLoop = 4;
    LaunchCity(player);
    player.Wait(1.0f);
    player.Reach("the city");

    // Quarters of a loop: 5 forward, 7 back and 1 forward end the goals one quarter behind the
    // start.
    const float stage = player.Find<SL::MapGenerator2>()->Length() / kStagesPerLoop;
    float goal = TruckX(player);
    RoadWatch watch(player);
    for (const auto& [heading, stages] :
         {std::pair(Heading::Forward, 5), std::pair(Heading::Backward, 7), std::pair(Heading::Forward, 1)}) {
        const float direction = heading == Heading::Forward ? 1.0f : -1.0f;
        for (int i = 0; i < stages; ++i) {
            // Counted from the previous goal and not from the truck, so overshooting does not add
            // up over the stages.
            goal += direction * stage;
            // Multiplying by the direction lets one test serve both ways: in reverse, a truck at
            // -101 with its goal at -100 gives 1 and has arrived.
            const auto isThere = [&] { return (watch.Check() - goal) * direction > 0.0f; };
            DriveUntil(player, "the next quarter of the city", isThere, heading);
            player.Reach(fmt::format("the city at {:.0f}", goal));
        }
    }
}

/// The camera follows a truck that is held at the screen's edge, so it flies along far faster than it drives.
void PlayCarry(Player& player) {
    player.Launch(SL::Constants::Scenes::TitleScreen);
    player.Wait(1.0f);
    for (const float edge : {0.0f, 1.0f, 0.0f}) {
        const Ref truck = Truck(player);
        player.Press(player.PointOf(truck));
        player.Wait(0.1f);
        player.Expect(truck->isLifted, "the truck to be lifted");
        player.Slide(player.At(edge, 0.2f), 0.3f);
        const auto hasFallen = [&] { return truck->GetTransform().Position().y < -10.0f; };
        // The wait is meant to run out: success is that the fall does not happen in that time.
        player.Expect(!player.WaitUpTo(12.0f, hasFallen), "a road under the carried truck");
        player.Release();
        player.Expect(!player.WaitUpTo(4.0f, hasFallen), "a road where it is put down");
        player.Reach(fmt::format("carried to {:.0f}", TruckX(player)));
    }
}

const Scenario kCarry("menu-road-carry", "the title's road keeps up with Grumo when he is carried either way",
                      &PlayCarry);
const Scenario kMenuRoad("menu-road", "Grumo drives on by himself behind the title", &PlayMenuRoad);
const Scenario kCity("city", "more than a whole loop of the city each way, with no gap or jump", &PlayCity);

}  // namespace
}  // namespace play
