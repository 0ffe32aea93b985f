// The twelve trips, from launch through every site and the ending.

#include "play/Outings.h"

namespace play {
namespace {

const bool kAreTripsListed = [] {
    for (const Outing& trip : Trips()) {
        Scenario(trip.name, trip.summary, [trip](Player& player) {
            LaunchToGarage(player);
            trip.play(player);
        });
    }
    return true;
}();

}  // namespace
}  // namespace play
