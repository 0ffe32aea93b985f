// A long afternoon: everything there is to play, over and over, in one run of the program.

#include "play/Outings.h"

namespace play {
namespace {

/// Each trip has a scenario of its own, so the short tour takes only one for each vehicle.
constexpr std::size_t kShortTourStride = 3;
/// The game lets go of pictures once they have been out of sight for ten seconds, and a round ends just behind the
/// loading overlay as the garage comes. Memory is read once the garage has stood for longer, so that the rounds compare
/// what the game keeps, not what it drew last.
constexpr float kSettleSeconds = 15.0f;

void PlayRound(Player& player, std::size_t tripStride) {
    const std::vector<Outing> trips = Trips();
    for (std::size_t i = 0; i < trips.size(); i += tripStride) trips[i].play(player);
    for (const Outing& visit : MinigameVisits()) visit.play(player);
}

/// With --minutes, plays whole rounds until they are up.
void PlayTour(Player& player) {
    const std::optional<float> minutes = player.GetOptions().minutes;
    LaunchToGarage(player);
    int round = 0;
    do {
        PlayRound(player, minutes ? 1 : kShortTourStride);
        player.Wait(kSettleSeconds);
        player.Reach(fmt::format("the end of round {} with {:.1f} MB in use", ++round, FrameStats::MemoryMb()));
    } while (player.Seconds() < 60.0f * minutes.value_or(0.0f));
}

const Scenario kTour("tour", "trips and minigames in one run; with --minutes, all of them over and over", &PlayTour);

}  // namespace
}  // namespace play
