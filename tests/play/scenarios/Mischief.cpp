// A child who does everything but the work: whatever is tried at a site, the trip can still be finished.

#include "framework/data/DataStonelay.h"
#include "play/Menus.h"
#include "play/sites/SitePlayer.h"
#include "truck/touch/TouchManagerSL.h"

using namespace engine;

namespace play {
namespace {

constexpr std::array kVehicles{Vehicle::Drill, Vehicle::Bulldozer, Vehicle::Excavator, Vehicle::Crane};

void Reverse(Player& player) {
    StartDriving(player, Heading::Backward);
    player.Wait(player.Paced(3.0f));
    StopDriving(player);
}

/// Picks the truck up, if it lets itself, and carries it high and forwards.
void Carry(Player& player) {
    player.Wait(1.5f);
    const Vec2 truck = player.PointOf(Truck(player));
    if (!player.IsOnScreen(truck)) return;
    player.Press(truck);
    player.Wait(0.2f);
    player.Slide({truck.x, player.At(0.0f, 0.85f).y}, 0.5f);
    player.Slide(player.At(0.92f, 0.85f), player.Paced(0.6f));
    player.Wait(player.Paced(2.5f));
    player.Release();
}

/// Three fingers all over the screen, below its buttons.
void Scribble(Player& player) {
    constexpr int kMoves = 40;
    std::array<bool, 3> isDown{};
    for (int i = 0; i < kMoves; ++i) {
        const int finger = player.Hand().Range(0, static_cast<int>(isDown.size()));
        const Vec2 point = player.At(player.Hand().Range(0.02f, 0.98f), player.Hand().Range(0.02f, 0.72f));
        if (!std::exchange(isDown[finger], true)) {
            player.Press(point, finger);
        } else if (player.Chance(0.6f)) {
            player.Slide(point, 0.1f, finger);
        } else {
            player.Release(finger);
            isDown[finger] = false;
        }
        player.Wait(0.05f);
    }
    for (int finger = 0; finger < std::ssize(isDown); ++finger) {
        if (isDown[finger]) player.Release(finger);
    }
}

bool IsAtSiteOrEnd() {
    return SitePlayer::AtHand() || IsInEnding();
}

/// Just short of the trigger of a site that parks the truck.
bool IsSiteAhead() {
    const float truck = SL::Managers::DataStonelay::GetCar()->GetTransform().Position().x;
    return std::ranges::any_of(FindAll<SL::CarEventTrigger>(), [truck](const SL::CarEventTrigger* site) {
        const float ahead = site->GetTransform().Position().x - truck;
        return !site->isFinished && ahead > 0.0f && ahead < 95.0f;
    });
}

/// A site's player expects to find it untouched. Here it may give up: all that counts is getting to the end.
void DoWhatIsLeft(Player& player) {
    try {
        if (const SitePlayer* site = SitePlayer::AtHand()) site->play(player);
    } catch (const Stuck& reason) {
        player.Reach(fmt::format("no use {}", reason.what()));
        player.Release();
        StopDriving(player);
    }
}

void MisbehaveAtEverySite(Player& player) {
    constexpr std::array kPranks{&Reverse, &Carry, &Scribble};
    constexpr int kMostRounds = 25;
    for (int round = 0; round < kMostRounds && !IsInEnding(); ++round) {
        DriveUntil(player, "the next site", [] { return IsSiteAhead() || IsAtSiteOrEnd(); });
        if (!IsAtSiteOrEnd() && player.Chance(0.5f)) Carry(player);
        DriveUntil(player, "the next site", &IsAtSiteOrEnd);
        for (int i = 0; i < 2 && !IsInEnding(); ++i) kPranks[player.Hand().Range(0, int(kPranks.size()))](player);
        DoWhatIsLeft(player);
        if (!IsInEnding() && player.Chance(0.3f)) Reverse(player);
    }
    player.Expect(IsInEnding(), "the end of the road");
    WatchEnding(player);
}

void StartTrip(Player& player, Vehicle vehicle) {
    ChooseVehicle(player, vehicle);
    ChoosePlace(player, static_cast<Place>(player.Hand().Range(0, 3)));
    WaitForRoad(player);
    player.Expect(SL::Managers::TouchManagerSL::Instance()->allowToTakeObjects, "props to be free to pick up");
}

/// The button is gone while a site has the truck, and works everywhere else.
void LeaveAtFirstSite(Player& player) {
    const Vec2 corner = player.PointOf(player.Find("GarageButton"));
    DriveUntil(player, "the first site", &IsAtSiteOrEnd);
    if (RunningSite()) {
        player.Tap(corner);
        player.Wait(2.0f);
        player.Expect(RunningSite(), "the site to go on");
        while (const SitePlayer* site = SitePlayer::AtHand()) site->play(player);
        player.Wait(1.2f);
    }
    LeaveByGarageButton(player);
}

void PlayMischief(Player& player) {
    LaunchToGarage(player);
    for (const Vehicle vehicle : kVehicles) {
        StartTrip(player, vehicle);
        LeaveAtFirstSite(player);
        StartTrip(player, vehicle);
        MisbehaveAtEverySite(player);
    }
}

const Scenario kMischief("mischief", "reversing, lifting, scribbling and leaving at the work sites", &PlayMischief);

}  // namespace
}  // namespace play
