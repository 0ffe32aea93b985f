// The players of the sites where something is pushed, broken or carried.

#include "framework/data/DataStonelay.h"
#include "play/sites/SitePlayer.h"
#include "world/sites/DeleteBricks.h"
#include "world/sites/MultistateObject.h"

using namespace engine;
using SL::CarEventTrigger;
using SL::MultistateObject;

namespace play {
namespace {

Vec2 PlaceOf(const SceneMember* member) {
    return member->GetTransform().Position2D();
}

/// A shovel that went over the fallen gutter lies between it and the wall.
bool IsBehindGutter(const Transform& gutter, Vec2 shovel) {
    return SignedAngle(gutter.Up(), shovel - gutter.Position2D()) < 0.0f;
}

// The gutter and shovel move during an attempt, so each attempt reads their places afresh. With
// the foot at (100, 0) the stroke runs from (88, 3) to (100, 7), pushing from the left.
void MendGutter(Player& player) {
    const Ref site = WaitForTool(player);
    player.Reach("a fallen gutter");
    const auto isDone = [&] { return site->isFinished; };
    KeepTrying(player, "push the gutter upright", isDone, [&] {
        const Vec2 foot = PlaceOf(site->goutiere2);
        std::vector<Vec2> path{foot + Vec2(-12.0f, 3.0f), foot + Vec2(0.0f, 7.0f)};
        const Vec2 shovel = PlaceOf(site->pelle);
        if (IsBehindGutter(*site->goutiere2, shovel)) {
            // Up and back over its top first.
            const float clear = foot.y + 14.0f;
            // Goes in front of the two pushing points. For a foot at (100, 0) and a shovel at
            // (104, 2), the finger first visits (104, 14) and (88, 14), then comes down to (88,
            // 3).
            path.insert(path.begin(), {Vec2(shovel.x, clear), Vec2(foot.x - 12.0f, clear)});
        }
        Stroke(player, path, isDone);
    });
    player.Wait(2.0f);
    player.Reach("the gutter mended");
    WaitForRelease(player, site);
}

/// Reports the last cracks and the burst. A rock that is gone has burst.
void Break(Player& player, Ref<MultistateObject> rock,
           const std::function<void(const std::function<bool()>&)>& attempt) {
    // Holds from the last sprite on: with four sprites, from state 3. The null test comes first
    // because the rock can vanish during a stroke.
    const std::function<bool()> isCracked = [&] {
        return !rock || rock->currentState + 1 >= std::ssize(rock->spritesArray);
    };
    const std::function<bool()> isBroken = [&] { return !rock || rock->IsBroken(); };
    // Each phase passes its own condition to the attempt, so the first stroke lifts as soon as the
    // last cracks show. If the rock bursts at once, both conditions hold and the second phase
    // makes no attempt.
    KeepTrying(player, "crack it", isCracked, [&] { attempt(isCracked); });
    player.Reach("cracked");
    KeepTrying(player, "break it", isBroken, [&] { attempt(isBroken); });
    player.Wait(0.9f);
    player.Reach("burst");
}

void SwingAtRock(Player& player) {
    const Ref site = WaitForTool(player);
    player.Reach("a rock for the shovel");
    // Copied once, so the strokes still have a target after the rock is gone.
    const Vec2 rock = PlaceOf(site->rock);
    const Vec2 windUp = rock + Vec2(-11.0f, 5.0f);
    Break(player, site->rock, [&](const auto& isDone) {
        // Some swing, and some just poke at it.
        Stroke(player, player.Chance(0.6f) ? std::vector{windUp, rock, windUp, rock} : std::vector{rock}, isDone, 0.4f);
    });
    WaitForRelease(player, site);
}

void DrillRock(Player& player) {
    const Ref site = WaitForTool(player);
    player.Reach("a rock for the drill");
    const Vec2 rock = PlaceOf(site->rock);
    // Two equal points make a leg that stays on the rock. Unless the finger lets go early, it
    // presses for up to 0.2 + 0.6 + 2.0 seconds before pacing.
    Break(player, site->rock, [&](const auto& isDone) { Stroke(player, {rock, rock}, isDone, 2.0f); });
    WaitForRelease(player, site);
}

/// The first thing in the way just ahead that belongs to no site.
MultistateObject* Roadblock() {
    constexpr float kInSight = 16.0f;
    const SL::WheelJointCarMovement* truck = SL::Managers::DataStonelay::GetCar();
    // The limit is on the squared speed, so a truck faster than about 12.2 is not yet held up.
    if (!truck || truck->velocitySqrMagnitude > 150.0f) return nullptr;
    for (MultistateObject* obstacle : FindAll<MultistateObject>()) {
        const float ahead = PlaceOf(obstacle).x - PlaceOf(truck).x;
        // Measured along x alone: with the truck at 100, an obstacle at 110 counts, while one at
        // 118 or behind the truck does not. The first match is returned, which need not be the
        // nearest.
        if (!obstacle->isEvent && !obstacle->IsBroken() && ahead > 0.0f && ahead < kInSight) return obstacle;
    }
    return nullptr;
}

void PushThrough(Player& player) {
    // Looked up again because `isAtHand` passes on only a yes or no.
    const Ref obstacle = Roadblock();
    if (!obstacle) return;
    Break(player, obstacle, [&](const auto& isDone) {
        // Each attempt starts and stops the drive itself, so the truck is not left driving between
        // attempts or on return.
        StartDriving(player);
        player.WaitUpTo(player.Paced(2.5f), isDone);
        StopDriving(player);
    });
}

void KnockWallDown(Player& player) {
    const Ref site = WaitForTool(player);
    player.Reach("a wall");
    const Vec2 windUp = PlaceOf(site) + Vec2(8.0f, 9.0f);
    const auto isDone = [&] { return site->isFinished; };
    bool isFirst = true;
    KeepTrying(player, "knock the wall down", isDone, [&] {
        std::vector<SL::DeleteBricks*> standing = site->GetAllInChildren<SL::DeleteBricks>();
        // Bricks already set off are dropped, so each swing aims at one that still stands.
        std::erase_if(standing, [](const SL::DeleteBricks* brick) { return brick->activatedB; });
        // With no brick left there is nothing to pick from, so the attempt just gives the site
        // time to finish. It still uses up one of the tries.
        if (standing.empty()) return player.Wait(1.0f);
        const Vec2 brick = PlaceOf(standing[player.Hand().Range(0, static_cast<int>(standing.size()))]);
        Stroke(player, {windUp, brick}, isDone, 0.2f);
        if (std::exchange(isFirst, false)) player.Reach("the first swing");
    });
    player.Wait(0.4f);
    player.Reach("the wall down");
    WaitForRelease(player, site);
}

void PlaceFurniture(Player& player) {
    constexpr Vec2 kMiddle{0.0f, 2.0f};
    const Ref site = WaitForTool(player);
    player.Reach("furniture");
    // The same offset is added to the furniture and to its outline, so both strokes aim at
    // matching points. The claw's place is read anew for each stroke because it moves.
    const Vec2 outline = PlaceOf(site->bumpFeedbackTransform2) + kMiddle;
    const auto isHeld = [&] { return site->eventState > 0; };
    const auto isDone = [&] { return site->isFinished; };
    KeepTrying(player, "pick the furniture up", isHeld, [&] {
        Stroke(player, {PlaceOf(site->pince), PlaceOf(site->objectToPlace) + kMiddle}, isHeld);
    });
    player.Wait(0.5f);
    player.Reach("furniture in the claw");
    KeepTrying(player, "put the furniture in its place", isDone, [&] {
        Stroke(player, {PlaceOf(site->pince), outline}, isDone);
    });
    player.Wait(1.0f);
    player.Reach("furniture in place");
    WaitForRelease(player, site);
}

// These constants are never named again; their constructors do the registering. AtHand takes the
// first match in the list, so the roadblock, declared last, is asked after the five site tasks.
const SitePlayer kGutter("gutter", Runs(&CarEventTrigger::isPelleteuseReparerTuyau), &MendGutter);
const SitePlayer kShovelRock("shovel rock", Runs(&CarEventTrigger::isPelleteuseCasserRocher), &SwingAtRock);
const SitePlayer kDrillRock("drill rock", Runs(&CarEventTrigger::isForreuseCasserRocher), &DrillRock);
const SitePlayer kWall("wall", Runs(&CarEventTrigger::isGrueCasserMur), &KnockWallDown);
const SitePlayer kFurniture("furniture", Runs(&CarEventTrigger::isGruePlacerMeuble), &PlaceFurniture);
const SitePlayer kRoadblock(
    "roadblock", [] { return Roadblock() != nullptr; }, &PushThrough);

}  // namespace
}  // namespace play
