// The twelve trips, from launch through every site and the ending.

#include "play/Menus.h"
#include "play/sites/SitePlayer.h"
#include "world/sites/MultistateObject.h"

using namespace engine;
using SL::CarEventTrigger;

namespace play {
namespace {

constexpr std::array kVehicleNames{"drill", "bulldozer", "excavator", "crane"};
constexpr std::array kPlaceNames{"the quarry", "the farm", "the village"};
constexpr int kFewestSites = 3;

void PlayTrip(Player& player, Vehicle vehicle, Place place) {
    LaunchTrip(player, vehicle, place);
    const float start = player.Seconds();
    const int sites = PlaySitesUntil(player, "the end of the road", &IsInEnding);
    player.Expect(sites >= kFewestSites, "at least three work sites");
    player.Expect(std::ranges::all_of(FindAll<CarEventTrigger>(), &CarEventTrigger::isFinished), "every site done");
    player.Expect(std::ranges::all_of(FindAll<SL::MultistateObject>(), &SL::MultistateObject::IsBroken),
                  "nothing left in the way");
    player.Reach(fmt::format("the end after {} sites in {:.0f} s", sites, player.Seconds() - start));
    WatchEnding(player);
}

const bool kAreTripsListed = [] {
    for (std::size_t vehicle = 0; vehicle < kVehicleNames.size(); ++vehicle) {
        for (std::size_t place = 0; place < kPlaceNames.size(); ++place) {
            Scenario(fmt::format("trip-{}-{}", kVehicleNames[vehicle], place),
                     fmt::format("the {} does every site of {}", kVehicleNames[vehicle], kPlaceNames[place]),
                     [=](Player& player) { PlayTrip(player, Vehicle(vehicle), Place(place)); });
        }
    }
    return true;
}();

}  // namespace
}  // namespace play
