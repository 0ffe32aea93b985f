/*
 * Builds the lists of outings and holds the play behind them. Nothing is played while a list is
 * built: each entry carries its vehicle and place, or its minigame, by value and runs when its
 * function is called. Both kinds start in the second menu and end there, so they can follow one
 * another in one session.
 */
#include "play/Outings.h"

#include "play/minigames/MinigamePlayer.h"
#include "play/sites/SitePlayer.h"
#include "support/LoadingScreen.h"
#include "world/sites/MultistateObject.h"

using namespace engine;
using SL::CarEventTrigger;

namespace play {
namespace {

// Indexed by the value of Vehicle, as the next list is by Place, so the order has to follow the
// enums.
constexpr std::array kVehicleNames{"drill", "bulldozer", "excavator", "crane"};
constexpr std::array kPlaceNames{"the quarry", "the farm", "the village"};
constexpr std::array kSigns{SceneId::Pizza, SceneId::Carwash, SceneId::Fireworks, SceneId::Paintshop};
constexpr int kFewestSites = 3;

void PlayTrip(Player& player, Vehicle vehicle, Place place) {
    StartTrip(player, vehicle, place);
    const auto hasSign = [&](SceneId minigame) { return SignOf(player, minigame) != nullptr; };
    // One sign of any of the four is enough.
    player.Expect(std::ranges::any_of(kSigns, hasSign), "a minigame's sign along the road");
    const float start = player.Seconds();
    const int sites = PlaySitesUntil(player, "the end of the road", &IsInEnding);
    player.Expect(sites >= kFewestSites, "at least three work sites");
    // This holds for an empty list as well, so the count of sites above is what rules out a road
    // without any. The checks come before WatchEnding, which leaves the road and its objects
    // behind.
    player.Expect(std::ranges::all_of(FindAll<CarEventTrigger>(), &CarEventTrigger::isFinished), "every site done");
    player.Expect(std::ranges::all_of(FindAll<SL::MultistateObject>(), &SL::MultistateObject::IsBroken),
                  "nothing left in the way");
    player.Reach(fmt::format("the end after {} sites in {:.0f} s", sites, player.Seconds() - start));
    WatchEnding(player);
}

}  // namespace

void VisitMinigame(Player& player, SceneId minigame, const std::function<void(Player&)>& play) {
    StartCity(player);
    const float returnX = EnterMinigame(player, minigame);
    play(player);
    // If the minigame is still open and uncovered, the player has to leave it. Otherwise `play`
    // has already set off for the road, and only the arrival is left to check.
    if (Scenes::Active().Name() == GetSceneString(minigame) && !IsBehindOverlay()) {
        LeaveByBackButton(player, returnX);
    } else {
        ExpectReturnTo(player, returnX);
    }
    player.Tap(player.Find("CityGarageButton"));
    player.WaitForScene(SL::Constants::Scenes::Garage);
}

std::string TripName(Vehicle vehicle, Place place) {
    return fmt::format("trip-{}-{}", kVehicleNames.at(static_cast<std::size_t>(vehicle)), static_cast<int>(place));
}

std::vector<Outing> Trips() {
    std::vector<Outing> trips;
    // Four vehicles by three places make twelve trips, with the places changing fastest.
    for (std::size_t vehicle = 0; vehicle < kVehicleNames.size(); ++vehicle) {
        for (std::size_t place = 0; place < kPlaceNames.size(); ++place) {
            trips.push_back({TripName(Vehicle(vehicle), Place(place)),
                             fmt::format("the {} does every site of {}", kVehicleNames[vehicle], kPlaceNames[place]),
                             [=](Player& player) { PlayTrip(player, Vehicle(vehicle), Place(place)); }});
        }
    }
    return trips;
}

std::vector<Outing> MinigameVisits() {
    std::vector<Outing> visits;
    for (const auto& entry : MinigamePlayer::All()) {
        // Only the id is captured; the entry is looked up again when the visit is played.
        const SceneId minigame = entry.first;
        visits.push_back({GetSceneString(minigame), "a round of the minigame", [=](Player& player) {
                              VisitMinigame(player, minigame, MinigamePlayer::All().at(minigame).playRound);
                          }});
    }
    return visits;
}

}  // namespace play
