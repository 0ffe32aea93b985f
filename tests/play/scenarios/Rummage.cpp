// A child who lifts, reverses and scribbles at the sites where earth is moved, leaves in the middle of them,
// and comes back to finish the trip.

#include "play/Menus.h"
#include "play/sites/SitePlayer.h"

using namespace engine;

namespace play {
namespace {

constexpr int kGestures = 24;

void Fidget(Player& player) {
    const auto anywhere = [&] {
        return player.At(player.Hand().Range(0.15f, 0.98f), player.Hand().Range(0.02f, 0.95f));
    };
    if (player.Chance(0.25f)) {  // Tries to carry the truck across.
        player.Press(player.PointOf(Truck(player)));
        player.Slide(player.At(0.95f, 0.85f), 0.4f);
    } else if (player.Chance(0.4f)) {
        player.Press(player.At(player.Chance(0.7f) ? 0.96f : 0.04f, 0.4f));
    } else {
        player.Press(anywhere());
        player.Slide(anywhere(), player.Paced(0.5f));
    }
    player.Wait(player.Paced(1.6f));
    player.Release();
    player.Wait(player.Paced(0.2f));
}

/// Gives the site's x.
float DriveUpTo(Player& player, const std::string& site) {
    const float x = player.Find(site)->GetTransform().Position().x;
    PlaySitesUntil(player, site, [&] { return TruckX(player) > x - 75.0f; });
    return x;
}

/// The garage button works with lumps on the blade and under the earth. At a dig it is gone until the work is done.
void WalkOutOn(Player& player, Vehicle vehicle, const std::string& site) {
    StartTrip(player, vehicle, Place(player.Hand().Range(0, 3)));
    DriveUpTo(player, site);
    const Vec2 corner = player.PointOf(player.Find("GarageButton"));
    DriveUntil(player, "the work at " + site, [] { return SitePlayer::AtHand() != nullptr; });
    StartDriving(player);
    player.Wait(player.Paced(1.0f));
    if (RunningSite()) {
        StopDriving(player);
        player.Tap(corner);
        player.Wait(2.0f);
        player.Expect(RunningSite(), "the dig to go on");
        SitePlayer::AtHand()->play(player);
        player.Wait(1.2f);
    } else {
        player.Expect(SitePlayer::AtHand(), site + " to be unfinished");
    }
    LeaveByGarageButton(player);
    player.ReleaseAll();
}

/// From well before each site until the truck is `length` past its origin.
void Rummage(Player& player, Vehicle vehicle, const std::vector<std::string>& sites, float length) {
    for (const std::string& name : sites) WalkOutOn(player, vehicle, name);
    StartTrip(player, vehicle, Place(player.Hand().Range(0, 3)));
    for (const std::string& name : sites) {
        const float x = DriveUpTo(player, name);
        for (int i = 0; i < kGestures && TruckX(player) < x + length; ++i) Fidget(player);
        player.Reach("rummaged at " + name);
    }
    DriveToEnding(player);
}

void PlayRummage(Player& player) {
    LaunchToGarage(player);
    Rummage(player, Vehicle::Bulldozer, {"HoleSite", "DockSite"}, 40.0f);
    Rummage(player, Vehicle::Drill, {"TunnelSite"}, 125.0f);
    Rummage(player, Vehicle::Excavator, {"ShovelDigSite"}, 40.0f);
    Rummage(player, Vehicle::Crane, {"ClawDigSite"}, 40.0f);
}

const Scenario kRummage("rummage", "lifting, reversing, scribbling and leaving at the hole, dock, tunnel and digs",
                        &PlayRummage);

}  // namespace
}  // namespace play
