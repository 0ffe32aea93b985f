#pragma once

#include "play/Driving.h"
#include "world/sites/CarEventTrigger.h"

// How a trip recognises the work sites along its road and plays them.

namespace play {

/// One kind of work site. Declared at namespace scope: `const SitePlayer kGutter("gutter", &IsAtGutter, &MendGutter);`
struct SitePlayer {
    SitePlayer(std::string kind, std::function<bool()> isAtHand, std::function<void(Player&)> play);
    static std::vector<SitePlayer>& All();
    /// The one whose site the truck has come to, if any.
    static const SitePlayer* AtHand();

    std::string kind;
    /// Asked at every step of the drive: the truck has come to an unfinished site of this kind.
    std::function<bool()> isAtHand;
    /// Starts with no finger down, and returns with none once the site is done and the truck may drive on.
    std::function<void(Player&)> play;
};

/// Drives on until the condition holds, plays each site on the way, and gives their number.
int PlaySitesUntil(Player& player, const std::string& what, const std::function<bool()>& condition);

/// The site that has taken the truck over, until its task is done.
SL::CarEventTrigger* RunningSite();
/// An `isAtHand` for the running site with this task.
std::function<bool()> Runs(bool SL::CarEventTrigger::*task);
/// Until the truck is parked and its tool may be steered.
engine::Ref<SL::CarEventTrigger> WaitForTool(Player& player);
/// Until the truck is free again, or the next site of a chain has it.
void WaitForRelease(Player& player, engine::Ref<SL::CarEventTrigger> site);

/// One clumsy stroke of finger 0 through these points of the world, at whose end it rests for up to `linger` seconds.
/// It lifts as soon as `isDone` holds, and now and then halfway for no reason.
void Stroke(Player& player, const std::vector<Vec2>& path, const std::function<bool()>& isDone, float linger = 0.8f);
/// Repeats the attempt, with a child's pauses, until `isDone` holds. `what` completes "managing to ...".
void KeepTrying(Player& player, const std::string& what, const std::function<bool()>& isDone,
                const std::function<void()>& attempt, int tries = 30);

}  // namespace play
