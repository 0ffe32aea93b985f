/*
 * Drives the truck along a road and hands over to a registered player whenever its site is at
 * hand. Constructing a SitePlayer enters it in one shared list; PlaySitesUntil polls that list
 * while driving, runs the match and then drives on. The players build on the helpers here:
 * WaitForTool first, Stroke inside KeepTrying for the work, and WaitForRelease last.
 */
#include "play/sites/SitePlayer.h"

#include "framework/data/DataStonelay.h"

using namespace engine;
using SL::CarEventTrigger;

namespace play {
namespace {

constexpr float kLetGoChance = 0.2f;
constexpr float kLegTime = 0.6f;

/// Fingers stay off the very edge, and below the buttons in the corners.
Vec2 Aim(Player& player, Vec2 world) {
    return glm::clamp(player.Clumsy(player.PointOf(Vec3(world, 0.0f))), player.At(0.02f, 0.02f),
                      player.At(0.98f, 0.9f));
}

}  // namespace

SitePlayer::SitePlayer(std::string kind, std::function<bool()> isAtHand, std::function<void(Player&)> play)
    : kind(std::move(kind)), isAtHand(std::move(isAtHand)), play(std::move(play)) {
    // Stores a copy, so AtHand hands out pointers to the list's elements, which a later
    // registration may move.
    All().push_back(*this);
}

std::vector<SitePlayer>& SitePlayer::All() {
    // Built on first use, so constants in other source files can register whatever order they are
    // initialised in.
    static std::vector<SitePlayer> players;
    return players;
}

const SitePlayer* SitePlayer::AtHand() {
    const auto found = std::ranges::find_if(All(), [](const SitePlayer& site) { return site.isAtHand(); });
    return found == All().end() ? nullptr : &*found;
}

int PlaySitesUntil(Player& player, const std::string& what, const std::function<bool()>& condition) {
    constexpr int kMostSites = 30;
    for (int played = 0; played < kMostSites; ++played) {
        const SitePlayer* site = nullptr;
        // The condition is asked first: when it holds, `site` stays null and the loop returns
        // without playing a site that is also at hand.
        DriveUntil(player, what, [&] { return condition() || (site = SitePlayer::AtHand()); });
        if (!site) return played;
        site->play(player);
    }
    throw Stuck("the same site comes again and again before " + what);
}

CarEventTrigger* RunningSite() {
    const SL::WheelJointCarMovement* truck = SL::Managers::DataStonelay::GetCar();
    return truck && truck->currentEvent && !truck->currentEvent->isFinished ? truck->currentEvent.Get() : nullptr;
}

std::function<bool()> Runs(bool CarEventTrigger::*task) {
    return [task] { return RunningSite() && RunningSite()->*task; };
}

Ref<CarEventTrigger> WaitForTool(Player& player) {
    const Ref<CarEventTrigger> site = RunningSite();
    player.WaitFor("the truck to park", [&] { return site && site->isPlaced && site->toolStartFinished; });
    player.Wait(player.Paced(1.5f));
    return site;
}

void WaitForRelease(Player& player, Ref<CarEventTrigger> site) {
    const Ref truck = Truck(player);
    player.WaitFor("the site to free the truck", [&] { return !site || truck->currentEvent != site; });
}

void Stroke(Player& player, const std::vector<Vec2>& path, const std::function<bool()>& isDone, float linger) {
    Vec2 finger = Aim(player, path.front());
    player.Press(finger);
    bool isOver = player.WaitUpTo(player.Paced(0.2f), isDone);
    for (std::size_t i = 1; i < path.size() && !isOver; ++i) {
        const Vec2 from = finger;
        const Vec2 to = Aim(player, path[i]);
        const float seconds = player.Paced(kLegTime);
        // One leg in five stops early. With a share of 0.5, a leg of 0.6 seconds ends after 0.3,
        // halfway to its point, and the finger lifts without lingering.
        const float share = player.Chance(kLetGoChance) ? player.Hand().Range(0.2f, 0.8f) : 1.0f;
        for (float t = 0.0f; t < seconds * share && !isDone();) {
            t += player.NextFrame();
            finger = Lerp(from, to, t / seconds);
            player.Place(finger);
            player.Step();
        }
        isOver = share < 1.0f || isDone();
    }
    if (!isOver) player.WaitUpTo(player.Paced(linger), isDone);
    player.Release();
}

void KeepTrying(Player& player, const std::string& what, const std::function<bool()>& isDone,
                const std::function<void()>& attempt, int tries) {
    // Makes no attempt if the goal is already met. The wait after each attempt lets a late effect
    // count before the next one.
    for (int i = 0; i < tries && !isDone(); ++i) {
        attempt();
        player.WaitUpTo(player.Paced(0.5f), isDone);
    }
    player.Expect(isDone(), "managing to " + what);
}

}  // namespace play
