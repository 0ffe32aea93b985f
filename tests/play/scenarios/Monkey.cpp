// A parent plays in good order, and a toddler keeps grabbing the tablet. That brings the mashing to every place in
// the game, in the middle of any gesture; afterwards the parent has to find the way back to the second menu.

#include "engine/ui/Button.h"
#include "menus/garage/SecondMenuCarSelector.h"
#include "play/Gate.h"
#include "play/Outings.h"
#include "play/minigames/MinigamePlayer.h"
#include "play/monkey/Masher.h"
#include "play/monkey/Watchdog.h"
#include "play/monkey/WayHome.h"

using namespace engine;
namespace SceneNames = SL::Constants::Scenes;

namespace play {
namespace {

// Used when the options carry no minutes. Run multiplies by 60 and tests the limit between rounds,
// so a round already under way may end later.
constexpr float kDefaultMinutes = 6.0f;

// Seconds.
constexpr float kLongestBout = 20.0f;
// The limits for trips, minigames and respites are upper bounds for a random alarm, so play is
// often cut off much earlier.
constexpr float kLongestTrip = 140.0f;
constexpr float kLongestMinigame = 30.0f;
constexpr float kSettleTime = 1.5f;
constexpr float kLongestRespite = 20.0f;

// Chance of one more bout after each. At 0.85 a run of bouts averages 1 / 0.15, about 6.7; at the
// menus' 0.15 it averages about 1.2.
constexpr float kMoreChance = 0.85f;
constexpr float kMoreInMenusChance = 0.15f;
constexpr float kRelaunchChance = 0.1f;

bool IsInMenus() {
    const std::string& scene = Scenes::Active().Name();
    return scene == SceneNames::TitleScreen || scene == SceneNames::Garage;
}

class Monkey {
public:
    explicit Monkey(Player& player) : m_player(player), m_watchdog(player) {
        m_player.OpenWindow();
        // The hook captures this, so the destructor has to clear it: the player lives on and would
        // otherwise call into a destroyed watchdog.
        m_player.afterStep = [this] { m_watchdog.Check(); };
    }
    ~Monkey() { m_player.afterStep = nullptr; }

    /// With --scene, every round starts there. The name of a trip does as well.
    void Run() {
        const std::string& scene = m_player.GetOptions().scene;
        const float end = 60.0f * m_player.GetOptions().minutes.value_or(kDefaultMinutes);
        // Each round plays up to some place and then mashes there. Outside the demos it ends at
        // the second menu, which is where GoSomewhere and the trips start from. A demo has no way
        // back, but its scene name is not empty, so the next round launches again.
        for (bool isFirst = true; m_player.Seconds() < end; isFirst = false) {
            if (const auto trip = std::ranges::find(m_trips, scene, &Outing::name); trip != m_trips.end()) {
                if (isFirst) LaunchToGarage(m_player);
                PlayUntilGrabbed(kLongestTrip, trip->play);
            } else if (isFirst || !scene.empty() || m_player.Chance(kRelaunchChance)) {
                Launch(scene);
            } else {
                GoSomewhere();
            }
            scene.starts_with("Demo_") ? MashDemo() : MashAndGoHome(end);
        }
        m_player.Reach(fmt::format("the end of {} bouts, {:.0f} s of mashing,", m_bouts, m_mashedSeconds));
    }

private:
    /// Plays until done, or until the toddler grabs the tablet at some time within `seconds`.
    void PlayUntilGrabbed(float seconds, const std::function<void(Player&)>& play) {
        // The alarm lives only inside the try block, so it cannot ring during the mashing that
        // follows. Rang may cut play off between a press and its release; callers go on the same
        // way whether play finished or not.
        try {
            const Alarm grab(m_player, m_player.Hand().Range(0.0f, seconds));
            play(m_player);
        } catch (const Alarm::Rang&) {
        }
    }

    void PlayMinigameIfAny() {
        const MinigamePlayer* minigame = MinigamePlayer::OfActiveScene();
        if (minigame) PlayUntilGrabbed(kLongestMinigame, minigame->playRound);
    }

    void Launch(const std::string& scene) {
        m_player.Launch(scene);
        PlayMinigameIfAny();
    }

    // Needs the second menu on screen. One draw decides: below 0.45 a trip, up to 0.8 a minigame,
    // up to 0.97 the title screen; the last 3% stay in the garage.
    void GoSomewhere() {
        constexpr SceneId kMinigames[] = {SceneId::Pizza, SceneId::Carwash, SceneId::Fireworks, SceneId::Paintshop};
        RandomStream& hand = m_player.Hand();
        const float choice = hand.Value();
        if (choice < 0.45f) {
            // The index is valid because the upper bound of the integer Range is left out.
            const Outing& trip = m_trips[hand.Range(0, static_cast<int>(m_trips.size()))];
            m_player.Reach("the start of " + trip.name);
            PlayUntilGrabbed(kLongestTrip, trip.play);
        } else if (choice < 0.8f) {
            const SceneId minigame = kMinigames[hand.Range(0, static_cast<int>(std::size(kMinigames)))];
            StartCity(m_player);
            if (m_player.Chance(0.85f)) EnterMinigame(m_player, minigame);
            PlayMinigameIfAny();
        } else if (choice < 0.97f) {
            GoToTitle();
        }
    }

    void GoToTitle() {
        m_player.Tap(Selector(m_player)->mainMenuButton);
        m_player.WaitForScene(SceneNames::TitleScreen);
        // In 30% of the visits the mashing starts on the title screen itself, otherwise behind the
        // gate.
        if (m_player.Chance(0.3f)) return;
        ClearScreen(m_player);
        m_player.Tap(m_player.Find("ParentsButton"));
        PassGate(m_player);
        m_player.Wait(kSettleTime);
        m_player.Reach("the parents' area");
    }

    void Mash() {
        const float seconds = m_player.Hand().Range(0.5f, kLongestBout);
        m_player.Reach(fmt::format("bout {} in {}", ++m_bouts, Scenes::Active().Name()));
        Masher(m_player).Mash(seconds);
        m_mashedSeconds += seconds;
        // Half of the bouts run straight into whatever comes next, without a pause. Only the
        // others wait for things to settle, since CheckLetGo is meant for a game at rest.
        if (m_player.Chance(0.5f)) return;
        m_player.Wait(kSettleTime);
        m_watchdog.CheckLetGo();
        m_player.Reach(fmt::format("the calm after bout {}", m_bouts));
    }

    void MashAndGoHome(float end) {
        // Drawn once, so each attempt to go home in this round treats unfinished work alike.
        const Work work = m_player.Chance(0.7f) ? Work::Finish : Work::Abandon;
        const auto goHome = [work](Player& player) { GoHome(player, work); };
        Mash();
        // The scene is read anew after each bout, because mashing may itself have led into or out
        // of the menus.
        while (m_player.Seconds() < end && m_player.Chance(IsInMenus() ? kMoreInMenusChance : kMoreChance)) {
            // Only a trip leads on to new places; anywhere else the toddler keeps the tablet.
            if (Scenes::Active().Name() == SceneNames::Road) PlayUntilGrabbed(kLongestRespite, goHome);
            Mash();
        }
        // No alarm is set here, unlike in the respites: this time the way home has to be completed
        // before leftovers are checked.
        goHome(m_player);
        m_watchdog.CheckNoLeftovers();
        m_player.Reach("the second menu");
    }

    /// No way leads from a demo to the menus.
    void MashDemo() {
        do Mash();
        while (m_player.Chance(kMoreChance));
        ClearScreen(m_player);
    }

    Player& m_player;
    Watchdog m_watchdog;
    const std::vector<Outing> m_trips = Trips();
    int m_bouts = 0;
    float m_mashedSeconds = 0.0f;
};

// Each run builds its own Monkey, so bouts and mashed seconds count from zero.
const Scenario kMonkey("monkey", "a toddler mashes everywhere, and there is always a way back to the second menu",
                       [](Player& player) { Monkey(player).Run(); });

}  // namespace
}  // namespace play
