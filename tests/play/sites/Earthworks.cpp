// The sites where earth is moved: the two digs, the hole, the loading dock and the tunnel.

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/data/DataStonelay.h"
#include "play/sites/SitePlayer.h"
#include "world/companion/PNJManagerStonelay.h"
#include "world/dirt/DynamicGroundMesh.h"
#include "world/dirt/HoleEventController.h"
#include "world/dirt/Mud.h"

using namespace engine;
using SL::CarEventTrigger;
using SL::DynamicGroundMesh;
using SL::HoleEventController;
using SL::Managers::DataStonelay;

namespace play {
namespace {

Vec2 Peak(const DynamicGroundMesh& heap) {
    return heap.GetTransform().TransformPoint(WithZ(std::ranges::max(heap.Outline(), {}, &Vec2::y), 0.0f));
}

Ref<SL::WheelJointCarMovement> Companion(Player& player) {
    player.Expect(SL::PNJManagerStonelay::PNJExists(), "a companion");
    return SL::PNJManagerStonelay::Instance()->pnjGO->Get<SL::WheelJointCarMovement>();
}

void WatchCompanionLeave(Player& player) {
    const Ref companion = Companion(player);
    player.WaitFor("the companion to leave", [&] { return !companion->GetObject().IsActive(); });
}

void Dig(Player& player) {
    const Ref site = WaitForTool(player);
    const Ref pile = site->GetInChildren<DynamicGroundMesh>();
    const Ref bed = Companion(player)->GetInChildren<DynamicGroundMesh>();
    const Ref tool = Truck(player)->toolTransform;
    const std::string name = site->isGrueCreuse ? "claw-dig" : "shovel-dig";
    const auto isLoaded = [&] { return site->eventState % 2 != 0; };
    const auto isEmpty = [&] { return !isLoaded(); };
    player.Reach(name + "-start");

    for (int load = 1; !site->isFinished; ++load) {
        KeepTrying(player, "take a load from the pile", isLoaded, [&] {
            const Vec2 peak = Peak(*pile);
            Stroke(player, {tool->Position2D(), peak + Vec2(-1, 6), peak - Vec2(1, 1.5f)}, isLoaded);
        });
        player.Wait(player.Paced(0.5f));
        if (load == 2) player.Reach(name + "-loaded");
        KeepTrying(player, "tip the load into the bed", isEmpty, [&] {
            Stroke(player, {tool->Position2D(), Peak(*pile) + Vec2(0, 7), Peak(*bed) + Vec2(1, 6)}, isEmpty);
        });
        player.Wait(0.5f);
        if (load == 2) player.Reach(name + "-falling");
    }
    player.Wait(1.0f);
    player.Reach(name + "-done");
    player.Expect(Peak(*bed).y > bed->GetTransform().Position().y + 2.5f, "a heap in the companion's bed");
    WaitForRelease(player, site);
    WatchCompanionLeave(player);
}

/// The started and unfinished site just ahead of the truck that has, or has not, a hole to show its fill.
HoleEventController* PushSite(bool isHole) {
    const SL::WheelJointCarMovement* truck = DataStonelay::GetCar();
    if (!truck || !truck->isSlowed) return nullptr;
    for (HoleEventController* goal : FindAll<HoleEventController>()) {
        if (goal->startEvent && !goal->IsFinished() && bool(goal->fillHoleController) == isHole) return goal;
    }
    return nullptr;
}

Area PicturesOf(const SceneObject& object) {
    std::optional<Area> area;
    for (const Renderer* picture : object.GetAllInChildren<Renderer>()) {
        const Area bounds = Flattened(picture->WorldBounds());
        if (area) {
            area->Include(bounds);
        } else {
            area = bounds;
        }
    }
    return area.value_or(Area{});
}

/// The dock's work stands in a band from the companion on the road to the arrow over the brink: all of that shows, and
/// it takes up at least half of the view's height, so that no band of bare sky or earth outweighs it.
void ExpectDockInView(Player& player, const HoleEventController& goal) {
    constexpr float kLeastShareOfHeight = 0.5f;
    const SceneObject& site = goal.GetTransform().Parent()->GetObject();
    const Ref arrow = site.GetTransform().Find("Arrow");
    const Ref companion = Companion(player);
    player.Expect(arrow && player.ShowsWhole(PicturesOf(arrow->GetObject())), "the dock's arrow whole in view");
    player.Expect(player.ShowsWhole(PicturesOf(companion->GetObject())), "the companion at the dock whole in view");
    Area work = PicturesOf(companion->GetObject());
    work.Include(PicturesOf(arrow->GetObject()));
    const float viewHeight = Camera::Main()->VisibleRect().Size().y;
    player.Expect(
        work.Size().y >= kLeastShareOfHeight * viewHeight,
        fmt::format("the dock's work over half the view's height, not {:.0f} %", 100 * work.Size().y / viewHeight));
}

void PushLumps(Player& player, bool isHole) {
    const std::string name = isHole ? "hole" : "dock";
    const Ref goal = PushSite(isHole);
    const Ref lumps = goal->GetTransform().Parent()->GetInChildren<SL::MudParticles>();
    const float brink = goal->GetTransform().Position().x;
    const auto countLumps = [&] {
        return std::ranges::count_if(lumps->GetAllInChildren<SL::FallingInHoleObject>(),
                                     &SL::FallingInHoleObject::IsRolling);
    };
    const bool wasUntouched = goal->effect == 0.0f && TruckX(player) < brink - 40.0f;
    const auto lumpsAtStart = countLumps();
    player.Reach(name + "-start");

    DriveUntil(player, "the blade to gather the lumps", [&] { return TruckX(player) > brink - 19.0f; });
    player.Reach(name + "-pushing");
    if (player.Chance(0.4f)) player.Wait(player.Paced(1.5f));
    DriveUntil(player, "the lumps to fall", [&] { return goal->effect > 0.4f || goal->IsFinished(); });
    if (!isHole && !goal->IsFinished()) ExpectDockInView(player, *goal);
    player.Reach(name + "-filling");
    DriveUntil(player, "the site to be full", [&] { return goal->IsFinished(); });
    player.Wait(0.4f);
    player.Reach(name + "-done");
    // A toddler may have started the site long before, and then it does not wait for the lumps.
    const bool hasWaited = wasUntouched && !goal->IsFillingItself();
    player.Expect(!hasWaited || countLumps() < lumpsAtStart / 2, "most lumps over the brink");

    DriveUntil(player, "the way across", [&] { return TruckX(player) > brink + 10.0f; });
    player.Reach(name + "-crossing");
    DriveUntil(player, "the road beyond", [&] { return TruckX(player) > brink + 35.0f; });
    WatchCompanionLeave(player);
}

bool IsBurrowing() {
    return DataStonelay::GetCar() && DataStonelay::GetCar()->isDigging;
}

// The finger stays ahead of the drill and wanders up and down, which is all it takes to get round the concrete.
void Burrow(Player& player) {
    const Ref truck = Truck(player);
    const Ref companion = Companion(player);
    const float entrance = TruckX(player);
    const auto isThrough = [&] { return !truck->isDigging && truck->GetTransform().Position().x > entrance + 20.0f; };
    // Only a drill that drives into the hill leads the companion in. One that backs into a tunnel that both have
    // been through, or is dropped into one, leaves the companion where it stands.
    constexpr float kCreep = 1.0f;
    const bool drivesIn = truck->carRigidbody2D->Velocity().x > kCreep;
    const bool isCompanionThrough =
        !companion->GetObject().IsActive() || companion->GetTransform().Position().x > entrance;
    bool hasCompanionDug = companion->isDigging || isCompanionThrough || !drivesIn;
    int strokes = 0;
    player.Reach("tunnel-start");

    KeepTrying(player, "burrow through the hill", isThrough, [&] {
        const auto spot = [&] { return player.At(player.Hand().Range(0.7f, 0.95f), player.Hand().Range(0.2f, 0.8f)); };
        player.Press(spot());
        for (int leg = 0; leg < 2 && !isThrough(); ++leg) {
            player.Slide(spot(), player.Paced(0.5f));
            player.WaitUpTo(player.Paced(0.8f), isThrough);
        }
        hasCompanionDug |= companion->isDigging;
        if (++strokes % 2 == 0 && strokes <= 4) player.Reach("tunnel-inside");
        player.Release();
    });
    player.Wait(1.0f);
    player.Reach("tunnel-done");
    player.Expect(hasCompanionDug, "the companion to follow into the tunnel");
    player.WaitFor("the companion to come out", [&] { return !companion->isDigging; });
    player.Wait(1.0f);
    for (const SL::WheelRig& wheel : companion->wheelRigs) {
        player.Expect(wheel.body->Position().y > 0.0f, "the companion's wheels above the road");
    }
}

const SitePlayer kShovelDig("shovel dig", Runs(&CarEventTrigger::isPelleteuseCreuse), &Dig);
const SitePlayer kClawDig("claw dig", Runs(&CarEventTrigger::isGrueCreuse), &Dig);
const SitePlayer kHole(
    "hole", [] { return PushSite(true) != nullptr; }, [](Player& player) { PushLumps(player, true); });
const SitePlayer kDock(
    "dock", [] { return PushSite(false) != nullptr; }, [](Player& player) { PushLumps(player, false); });
const SitePlayer kTunnel("tunnel", &IsBurrowing, &Burrow);

}  // namespace
}  // namespace play
