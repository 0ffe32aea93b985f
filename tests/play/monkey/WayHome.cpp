/*
 * Brings the game back to the second menu from wherever play has left it. GoHome loops: it clears
 * the screen, checks for the signs, and otherwise lets HeadHome make one move suited to the active
 * scene. A move may do nothing, as when a button is not ready, because the next try looks at
 * everything afresh. Only running out of tries fails the scenario.
 */
#include "play/monkey/WayHome.h"

#include "engine/ui/Button.h"
#include "framework/data/DataStonelay.h"
#include "menus/garage/SecondMenuCarSelector.h"
#include "menus/parents/ForParentsMultimenu.h"
#include "menus/road/GarageUIButton.h"
#include "play/minigames/MinigamePlayer.h"
#include "play/sites/SitePlayer.h"
#include "support/LoadingScreen.h"
#include "ui/UIManager.h"

using namespace engine;
namespace SceneNames = SL::Constants::Scenes;

namespace play {
namespace {

constexpr int kMostTries = 30;
constexpr float kPause = 1.0f;

bool IsCovered() {
    const ForParentsMultimenu* parentsArea = PW::UIManager::ForParentsTools();
    return PW::UIManager::Instance()->IsAnyMenuOpened() || (parentsArea && parentsArea->GetObject().IsActive());
}

// A missing, disabled or offscreen button is passed over without complaint, and the caller's loop
// tries again.
void TapIfReady(Player& player, const SceneMember* member) {
    const Button* button = member ? member->Get<Button>() : nullptr;
    if (button && button->IsInteractable() && player.IsOnScreen(player.PointOf(button))) player.Tap(button);
}

bool AreSignsUp() {
    const auto* menu = FindFirst<SL::SecondMenuCarSelector>();
    return menu && menu->IsInteractable() && menu->mainMenuButton->IsInteractable() &&
           menu->cityButton->IsInteractable() && !IsBehindOverlay();
}

void DriveOn(Player& player) {
    constexpr float kStretch = 80.0f;
    const Ref truck = Truck(player);
    // From x = 120 the drive ends beyond 200. It also ends if the truck is gone, as when the scene
    // changes on the way.
    const float goal = TruckX(player) + kStretch;
    DriveUntil(player, "the next street", [&] { return !truck || truck->GetTransform().Position().x > goal; });
}

void LeaveRoad(Player& player, Work work) {
    const auto isLeaving = [] { return IsInEnding() || IsBehindOverlay(); };
    if (IsInEnding()) return player.WaitForScene(SceneNames::Garage);
    const auto* garage = FindFirst<SL::GarageUIButton>();
    player.Expect(garage != nullptr, "a garage button");
    const bool isCity = SL::Managers::DataStonelay::Instance()->isMinigameMap;
    // Outside the city the trip is also played to its end when it should be abandoned but the
    // garage button does not work.
    if (!isCity && (work == Work::Finish || !garage->Get<Button>()->IsInteractable())) {
        PlaySitesUntil(player, "the end of the road", isLeaving);
    } else {
        // Held as a Ref because the drive below may outlast the button.
        const Ref button = garage;
        if (isCity && work == Work::Finish) DriveOn(player);
        TapIfReady(player, button);
    }
}

void LeaveMinigame(Player& player, Work work) {
    const MinigamePlayer* minigame = MinigamePlayer::OfActiveScene();
    if (minigame && minigame->finishRound && work == Work::Finish) {
        minigame->finishRound(player);
        // Finishing has led to the start of a new round, which is where playRound has to begin.
        if (player.Chance(0.3f)) minigame->playRound(player);
    }
    TapIfReady(player, FindObject("BackButton"));
}

void HeadHome(Player& player, Work work) {
    const std::string scene = Scenes::Active().Name();
    if (scene == SceneNames::TitleScreen) {
        TapIfReady(player, FindObject("PlayButton"));
    } else if (scene == SceneNames::Garage) {
        TapIfReady(player, Selector(player)->goBackButton);
    } else if (scene == SceneNames::Road) {
        LeaveRoad(player, work);
    } else {
        // Any scene not named above is taken for a minigame.
        LeaveMinigame(player, work);
    }
}

}  // namespace

void ClearScreen(Player& player) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Gives the last key press or tap time to show before the screen is judged again.
        player.Wait(kPause);
        player.WaitFor("the overlay to go", [] { return !IsBehindOverlay(); });
        if (!IsCovered()) return;
        player.PressBack();
        TapIfReady(player, FindObject("WayOut/Leave"));  // The demo has popups that ignore the key.
    }
    player.Expect(false, "the back key to clear the screen");
}

void GoHome(Player& player, Work work) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        ClearScreen(player);
        // The signs must stay up for two seconds. If they go down in that time, something is still
        // under way and the loop goes on.
        if (AreSignsUp() && !player.WaitUpTo(2.0f * kPause, [] { return !AreSignsUp(); })) return;
        HeadHome(player, work);
    }
    player.Expect(false, "a way from " + Scenes::Active().Name() + " to the second menu");
}

}  // namespace play
