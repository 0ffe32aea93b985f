// A child who does at every work site only what the hint's hand shows, as a person copies it: a press where the hand
// lands, a rest, a glide at its pace to where it goes and a lift there, or a press held as long as the hand's, again
// and again. Between the sites it drives with the screen's edge, and it drives through what the road itself asks of
// it: the lumps to push and the roadblocks. Under the hill it follows the tunnel's arrows, which are the tunnel's hint.

#include <optional>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/data/DataStonelay.h"
#include "menus/road/TutorialPlaceSpawnedObject.h"
#include "play/Outings.h"
#include "play/minigames/HintedMinigames.h"
#include "play/sites/SitePlayer.h"

using namespace engine;
using SL::CarEventTrigger;
using SL::Managers::DataStonelay;

namespace play {
namespace {

constexpr int kMostSites = 30;
constexpr int kMostCopies = 40;
/// The hint waits for a child to be idle for a while; this is far longer.
constexpr float kLongestWait = 15.0f;

/// What a child takes in of the hand: where it landed and how long it rested there, then where it went and how long it
/// took to go there. A hand that never moves only rests.
struct Gesture {
    Vec2 from{0.0f};
    Vec2 to{0.0f};
    float rest = 0.0f;
    float seconds = 0.0f;
};

/// Where the hand was seen, one sighting a step.
struct Sighting {
    float moment = 0.0f;
    Vec2 point{0.0f};
};

const SceneObject* HandOf(const CarEventTrigger& site) {
    const auto* hint = site.hint ? site.hint->Get<SL::TutorialPlaceSpawnedObject>() : nullptr;
    return hint ? hint->objectToMove.Get() : nullptr;
}

float AlphaOf(const SceneObject* hand) {
    const Renderer* picture = hand && hand->IsActive() ? hand->Get<Renderer>() : nullptr;
    return picture ? picture->GetAlpha() : 0.0f;
}

bool IsSeen(const SceneObject* hand) {
    return AlphaOf(hand) > 0.0f;
}

/// The hand rests where it lands until it sets off, and is seen to arrive where it is last seen.
std::optional<Gesture> GestureOf(const std::vector<Sighting>& sightings) {
    if (sightings.empty()) return std::nullopt;
    const Sighting& first = sightings.front();
    const Sighting& last = sightings.back();
    const auto leaves =
        std::ranges::find_if(sightings, [&](const Sighting& seen) { return seen.point != first.point; });
    if (leaves == sightings.end()) return Gesture{first.point, first.point, last.moment - first.moment};
    const auto arrives = std::ranges::find(leaves, sightings.end(), last.point, &Sighting::point);
    return Gesture{first.point, last.point, leaves->moment - first.moment, arrives->moment - leaves->moment};
}

/// Waits for the hand to start a round, then follows it with the eyes for as long as it is seen. `moment`, if any, is
/// reached once the hand is seen in full.
std::optional<Gesture> Watch(Player& player, const CarEventTrigger& site, const std::function<bool()>& isDone,
                             std::string moment = {}) {
    constexpr float kInFull = 0.95f;
    player.WaitFor(
        "the hint's hand to go", [&] { return isDone() || !IsSeen(HandOf(site)); }, kLongestWait);
    player.WaitFor(
        "the hint's hand", [&] { return isDone() || IsSeen(HandOf(site)); }, kLongestWait);
    std::vector<Sighting> sightings;
    while (!isDone() && IsSeen(HandOf(site))) {
        sightings.push_back({player.Seconds(), HandOf(site)->GetTransform().Position2D()});
        if (!moment.empty() && AlphaOf(HandOf(site)) >= kInFull) player.Reach(std::exchange(moment, {}));
        player.Step();
    }
    return GestureOf(sightings);
}

Vec2 ScreenPointOf(Player& player, Vec2 world) {
    return player.PointOf(WithZ(world, 0.0f));
}

/// As a person copies the hand: a finger lands where it landed and rests as long as it rested, glides at its pace to
/// where it went, and lifts there at once.
void Copy(Player& player, const Gesture& gesture, const std::function<bool()>& isDone) {
    const Vec2 from = ScreenPointOf(player, gesture.from);
    const Vec2 to = ScreenPointOf(player, gesture.to);
    player.Press(from);
    if (!player.WaitUpTo(gesture.rest, isDone)) player.SlideUntil(to, gesture.seconds, isDone);
    player.Release();
}

/// The site's template names it; a site inside a bigger one takes the bigger one's name.
std::string NameOf(const CarEventTrigger& site) {
    const SceneObject& object = site.GetObject();
    const Transform* parent = object.GetTransform().Parent();
    return object.Name() == "Site" && parent ? parent->GetObject().Name() : object.Name();
}

/// The road is drawn this deep below the ground line, which a site's origin stands on.
constexpr float kRoadDepth = 2.05f;

/// While it lives, a claw that goes down through the road into the earth below it, as a child sees it, makes the child
/// stick.
StepWatch WatchClaw(Player& player, const CarEventTrigger& site) {
    const Ref<const Transform> claw = site.pince;
    const float earth = site.GetTransform().Position().y - kRoadDepth;
    return StepWatch(player, [&player, claw, earth] {
        if (!claw) return;
        for (const Renderer* look : claw->GetAllInChildren<Renderer>()) {
            player.Expect(!look->IsVisible() || look->WorldBounds().min.y > earth,
                          "the claw to stay on the road rather than go through it");
        }
    });
}

void CopyTheHint(Player& player) {
    const Ref site = WaitForTool(player);
    const auto isDone = [&] { return !site || site->isFinished; };
    const std::string name = NameOf(*site);
    const StepWatch watch = WatchClaw(player, *site);
    player.Reach(name);
    std::optional<Gesture> gesture;
    int copies = 0;
    for (; copies < kMostCopies && !isDone(); ++copies) {
        const std::string moment = copies == 0 ? name + "'s hint" : "";
        if (std::optional<Gesture> seen = Watch(player, *site, isDone, moment)) gesture = seen;
        if (!isDone() && gesture) Copy(player, *gesture, isDone);
        if (copies == 0) player.Reach(name + " copied once");
    }
    player.Expect(isDone(), "copying the hint to finish " + name);
    player.Reach(fmt::format("{} done after {} copies", name, copies));
    WaitForRelease(player, site);
}

// In the tunnel, arrows show the way. An arrow's tip is its origin, and it points down its own y.
constexpr std::string_view kArrowPicture = "dirt_arrow";
/// How far past an arrow's tip, about an arrow's length, a child who follows it takes the drill: so far that the way it
/// points decides where the drill goes, and not only where its tip stands. The finger goes further by as much as the
/// drill stops short of one.
constexpr float kPastTip = 4.0f;
/// The drill stops short of a finger; this much further off, it has come where the arrow points.
constexpr float kNearArrow = 1.0f;
/// How far ahead of the drill a finger leads it on the way an arrow pointed, more than the drill stops short of one.
constexpr float kLead = 12.0f;
/// Ample for the drill to cross from one arrow to the next at its slowest.
constexpr float kLongestBurrow = 30.0f;
/// What the camera takes to catch up with a drill that has stopped.
constexpr float kCameraSettle = 1.0f;

struct Arrow {
    /// Where a child puts a finger.
    Vec2 point;
    /// The way it points, of length 1.
    Vec2 heading;
    Ref<const SpriteRenderer> picture;
};

bool IsBurrowing() {
    return DataStonelay::GetCar() && DataStonelay::GetCar()->isDigging;
}

/// The tunnel's arrows, from the way in to the way out, each with a finger `reach` beyond its tip.
std::vector<Arrow> WayThrough(const SceneObject& tunnel, float reach) {
    std::vector<Arrow> way;
    for (const SpriteRenderer* arrow : tunnel.GetAllInChildren<SpriteRenderer>()) {
        if (!arrow->Sprite() || arrow->Sprite()->Name() != kArrowPicture) continue;
        const Transform& tip = arrow->GetTransform();
        const Vec2 heading = -Vec2(tip.Up());
        way.push_back({tip.Position2D() + heading * reach, heading, arrow});
    }
    std::ranges::sort(way, {}, [](const Arrow& arrow) { return arrow.point.x; });
    return way;
}

bool IsInSight(Player& player, const Arrow& arrow) {
    return player.IsOnScreen(ScreenPointOf(player, arrow.point));
}

/// A child sees the way on from an arrow only if all of it shows, once the camera has caught up with the drill.
void ExpectWhole(Player& player, const Arrow& arrow, const std::string& what) {
    const auto isWhole = [&] { return arrow.picture && player.ShowsWhole(Flattened(arrow.picture->WorldBounds())); };
    player.Expect(player.WaitUpTo(kCameraSettle, isWhole), what);
}

/// Holds a finger where the arrow points until the drill has come there. The drill stands still for as long as it
/// touches concrete, so an arrow that leads it there has led a child astray.
void FollowArrow(Player& player, const Arrow& arrow, const std::string& name, const std::string& moment) {
    const Ref truck = Truck(player);
    const Vec2 slip = player.Clumsy(Vec2(0.0f));
    const auto finger = [&] { return ScreenPointOf(player, arrow.point) + slip; };
    const auto hasCome = [&] {
        const Vec2 drill = truck->GetTransform().Position2D();
        const Vec2 touched = Camera::Main()->ScreenToWorldPoint(finger());
        return glm::distance(drill, touched) < truck->digMinDistanceTouchFromCar + kNearArrow;
    };
    bool hasHitConcrete = false;
    player.Press(finger());
    ExpectWhole(player, arrow, "the tunnel's " + name + " whole in view while a finger follows it");
    player.Reach(moment);
    player.WaitFor(
        "the drill to come where the tunnel's " + name + " points",
        [&] {
            player.Place(finger());
            hasHitConcrete |= truck->isTouchingBeton;
            return hasHitConcrete || !truck->isDigging || hasCome();
        },
        kLongestBurrow);
    player.Release();
    player.Expect(!hasHitConcrete, "the tunnel's " + name + " to lead the drill past the concrete, not into it");
    player.Expect(truck->isDigging,
                  "the drill to stay in the hill until it comes where the tunnel's " + name + " points");
}

/// With the next arrow out of sight, a finger leads the drill on the way the last one pointed until it shows.
void LeadOn(Player& player, Vec2 heading, const Arrow& next, const std::string& name) {
    const Ref truck = Truck(player);
    if (IsInSight(player, next)) return;
    const auto finger = [&] { return ScreenPointOf(player, truck->GetTransform().Position2D() + heading * kLead); };
    player.Press(finger());
    player.WaitFor(
        "the tunnel's " + name + " to show",
        [&] {
            player.Place(finger());
            return !truck->isDigging || IsInSight(player, next);
        },
        kLongestBurrow);
    player.Release();
    player.Expect(truck->isDigging, "the drill to stay in the hill until the tunnel's " + name + " shows");
}

/// The edge drives the drill into the hill until the first arrow shows. Then a finger goes where each arrow points,
/// and stays there until the drill has come; after the last one the edge drives it out again.
void BurrowByArrows(Player& player) {
    const Ref truck = Truck(player);
    const float reach = truck->digMinDistanceTouchFromCar + kPastTip;
    const std::vector<Arrow> way = WayThrough(*player.Find("TunnelSite"), reach);
    player.Expect(!way.empty(), "arrows in the tunnel");
    player.Reach("tunnel-by-arrows");
    DriveUntil(player, "the tunnel's first arrow", [&] { return IsInSight(player, way.front()); });
    for (std::size_t index = 0; index < way.size(); ++index) {
        const std::string name = fmt::format("arrow {} of {}", index + 1, way.size());
        if (index > 0) LeadOn(player, way[index - 1].heading, way[index], name);
        FollowArrow(player, way[index], name, fmt::format("tunnel-{}-held", index + 1));
        if (index + 1 < way.size()) {
            ExpectWhole(
                player, way[index + 1],
                fmt::format("the tunnel's next arrow whole in view once the drill has come where {} points", name));
            player.Reach(fmt::format("tunnel-{}-reached", index + 1));
        }
    }
    DriveUntil(player, "the way out of the tunnel", [&] { return !truck->isDigging; });
    player.Reach("tunnel-by-arrows-done");
}

/// The work sites by their hints, and all else that the road asks for as a child who drives would do it.
int PlaySitesByHints(Player& player) {
    for (int played = 0; played < kMostSites; ++played) {
        const SitePlayer* roadside = nullptr;
        DriveUntil(player, "the end of the road",
                   [&] { return IsInEnding() || RunningSite() || (roadside = SitePlayer::AtHand()); });
        if (RunningSite()) {
            CopyTheHint(player);
        } else if (IsBurrowing()) {
            BurrowByArrows(player);
        } else if (roadside) {
            roadside->play(player);
        } else {
            return played;
        }
    }
    throw Stuck("the same site comes again and again");
}

void PlayTripByHints(Player& player, Vehicle vehicle, Place place) {
    StartTrip(player, vehicle, place);
    const int sites = PlaySitesByHints(player);
    player.Expect(std::ranges::all_of(FindAll<CarEventTrigger>(), &CarEventTrigger::isFinished), "every site done");
    player.Reach(fmt::format("the end after {} sites", sites));
    WatchEnding(player);
}

/// As a person plays, through the window. With --scene naming a trip, only that trip.
void PlayByHints(Player& player) {
    const std::string& onlyTrip = player.GetOptions().scene;
    player.ActThroughWindow();
    LaunchToGarage(player);
    for (int vehicle = 0; vehicle < 4; ++vehicle) {
        for (int place = 0; place < 3; ++place) {
            if (onlyTrip.empty() || onlyTrip == TripName(Vehicle(vehicle), Place(place)))
                PlayTripByHints(player, Vehicle(vehicle), Place(place));
        }
    }
    if (!onlyTrip.empty()) return;
    VisitMinigamesByHints(player);
    player.Reach("the second menu again");
}

const Scenario kHints("hints", "does only what each work site's hint shows, on all twelve trips, then each minigame's",
                      &PlayByHints);

}  // namespace
}  // namespace play
