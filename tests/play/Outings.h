#pragma once

#include "play/Menus.h"

namespace play {

/// Orderly play that starts in the second menu and ends there.
struct Outing {
    std::string name;
    std::string summary;
    std::function<void(Player&)> play;
};

/// Each vehicle to each destination, through every site and the ending.
std::vector<Outing> Trips();
/// As the trips are named: "trip-crane-0".
std::string TripName(Vehicle vehicle, Place place);
/// A round of each minigame, by way of the city.
std::vector<Outing> MinigameVisits();
/// From the second menu by way of the city into the minigame, where `play` starts, and back to the second menu.
/// `play` may leave the minigame or return in it.
void VisitMinigame(Player& player, SceneId minigame, const std::function<void(Player&)>& play);

}  // namespace play
