#include "effects/touch/Animationtouch.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Control.h"
#include "engine/ui/Widget.h"
#include "framework/functions/ComponentUtility.h"
#include "play/Menus.h"
#include "truck/touch/BVTouchInfo.h"
#include "truck/touch/DesactivateInteractableOnScreenLimits.h"
#include "truck/touch/TouchManagerSL.h"
#include "ui/touch/TouchManager.h"

using namespace engine;
using SL::Managers::TouchManagerSL;

namespace play {
namespace {

/// A wide screen and a common one, which bring different scenery behind Play's ring.
constexpr glm::ivec2 kWideScreen{1560, 720}, kScreen{1280, 720};
/// For the title's road to bring something touchable behind Play.
constexpr float kSearchTime = 60.0f;
/// Long enough for a button to show that it is pressed, and for anything behind it to answer.
constexpr float kPressTime = 0.15f;
/// Points along each side of what a button draws.
constexpr int kSweepSteps = 6;
/// How close to its edges a widget is touched, as a share of its size.
constexpr float kEdgeInset = 0.03f;
/// How near a control's tint must come to its pressed colour.
constexpr float kTintTolerance = 0.03f;
/// Where on its radius a round button draws its ring, and how many points of the ring are tried.
constexpr float kRing = 0.88f;
constexpr int kRingPoints = 24;
constexpr char kUiGo[] = "Loading Sound: UiGo";

/// What the game's touch layer would give a finger at that point, if nothing of the UI were there: the first willing
/// interactable under it, within its band of the screen.
SL::Interfaces::IInteractable* WorldAnswerAt(Vec2 point) {
    const TouchManagerSL& touches = *TouchManagerSL::Instance();
    const Vec2 world = Camera::Main()->ScreenToWorldPoint(point);
    for (const Collider* collider : Physics::OverlapPointAll(world, touches.interactableObjectsLayer)) {
        auto* candidate = SL::Interfaces::BVTouchInfo::GetInteractable(collider->GetTransform());
        if (!candidate || !candidate->IsInteractable()) continue;
        using Band = SL::DesactivateInteractableOnScreenLimits;
        const auto* band = PW::Functions::ComponentUtility::GetComponentInAll<Band>(collider->GetTransform());
        const float percent = 100.0f * point.x / Screen::Size().x;
        if (!band || (percent > band->minXPos && percent < band->maxXPos)) return candidate;
    }
    return nullptr;
}

/// Whether the finger is known to either of the world's touch layers.
bool IsFingerInWorld(int finger) {
    const auto& records = TouchManagerSL::Instance()->currentTouches;
    const bool isListed = std::ranges::any_of(records, [&](const auto& record) { return record->touchID == finger; });
    const auto* router = PW::TouchManager::Instance();
    return isListed || (router && router->IsUsingLongTouch());
}

/// A point of a widget's rect, as a share of its width and height, which follows the widget as it breathes.
struct Spot {
    Ref<Widget> widget;
    Vec2 share;

    Vec2 OnScreen() const {
        const UiRect& rect = widget->GetRect();
        return rect.LocalToScreen(rect.LocalArea().min + rect.LocalArea().Size() * share);
    }
};

/// Where a round button shows its rim.
Vec2 RingShare(int k) {
    const float angle = glm::two_pi<float>() * static_cast<float>(k) / kRingPoints;
    return 0.5f + 0.5f * kRing * Vec2(std::cos(angle), std::sin(angle));
}

/// A grid over all that the button and its children draw, close to their edges too, and a ring inside the button's
/// own picture.
std::vector<Spot> SpotsOver(const SceneObject& button) {
    std::vector<Spot> spots;
    for (Widget* widget : button.GetAllInChildren<Widget>()) {
        for (int i = 0; i <= kSweepSteps; ++i) {
            for (int j = 0; j <= kSweepSteps; ++j) {
                const Vec2 share = Vec2(i, j) / static_cast<float>(kSweepSteps);
                spots.push_back({widget, kEdgeInset + (1.0f - 2.0f * kEdgeInset) * share});
            }
        }
    }
    for (int k = 0; k < kRingPoints; ++k) spots.push_back({button.Get<Widget>(), RingShare(k)});
    return spots;
}

/// Some control of the button shows the pressed tint.
bool ShowsPressed(const SceneObject& button) {
    return std::ranges::any_of(button.GetAllInChildren<Control>(), [](const Control* control) {
        const Widget* widget = control->target;
        if (!widget) return false;
        const Color shown = widget->ShownColor(), pressed = widget->GetColor() * control->colors.pressed;
        const auto near = [](float a, float b) { return std::abs(a - b) < kTintTolerance; };
        return near(shown.r, pressed.r) && near(shown.g, pressed.g) && near(shown.b, pressed.b);
    });
}

/// Presses each spot of what the button draws, and slides off it before letting go, so that it is not clicked: each
/// time the button shows that it is pressed, and neither of the world's touch layers hears of the finger.
void Sweep(Player& player, const std::string& path) {
    const Ref<SceneObject> button = player.Find(path);
    const Vec2 away = player.At(0.5f, 0.5f);
    int tried = 0, pressed = 0, inWorld = 0;
    for (const Spot& spot : SpotsOver(*button)) {
        const Vec2 point = spot.OnScreen();
        if (!player.IsOnScreen(point)) continue;
        ++tried;
        player.Press(point);
        player.Wait(kPressTime);
        pressed += ShowsPressed(*button);
        inWorld += IsFingerInWorld(0);
        player.Slide(away, kPressTime);
        player.Release();
        player.Wait(kPressTime);
    }
    player.Expect(pressed == tried,
                  fmt::format("{} to show a press wherever it is touched ({} of {})", path, pressed, tried));
    player.Expect(inWorld == 0,
                  fmt::format("{} to keep every touch from the world ({} of {} reached it)", path, inWorld, tried));
}

/// Waits for something touchable in the world to pass behind Play's ring, and taps the ring there: only Play
/// answers, with its sound, and the title gives way to the garage.
void TapPlaysRing(Player& player) {
    player.WaitForScene(SL::Constants::Scenes::TitleScreen);
    const Ref<SceneObject> play = player.Find("PlayButton");
    Vec2 ring{0.0f};
    SL::Interfaces::IInteractable* behind = nullptr;
    const auto findsOne = [&] {
        for (int k = 0; k < kRingPoints && !behind; ++k) {
            ring = Spot{play->Get<Widget>(), RingShare(k)}.OnScreen();
            behind = WorldAnswerAt(ring);
        }
        return behind != nullptr;
    };
    player.WaitFor("something touchable behind Play's ring", findsOne, kSearchTime);

    const Ref<Component> animal = dynamic_cast<Component*>(behind);
    const auto* performer = animal->Get<SL::Animationtouch>();
    const std::string sound = performer ? "Loading Sound: " + performer->touchAnimationSound : std::string();
    const int heard = sound.empty() ? 0 : player.log.Count(sound), going = player.log.Count(kUiGo);
    player.Press(ring);
    player.Wait(kPressTime);
    player.Expect(!IsFingerInWorld(0), "the touch on Play's ring to keep from " + animal->GetObject().Name());
    player.Reach("a finger on Play's ring over " + animal->GetObject().Name());
    player.Release();
    player.Wait(kPressTime);
    player.Expect(player.log.Count(kUiGo) > going, "Play's sound");
    player.Expect(sound.empty() || player.log.Count(sound) == heard, animal->GetObject().Name() + " to stay quiet");
    player.Expect(!performer || !performer->IsAnimBlocked(), animal->GetObject().Name() + " to keep still");
    player.WaitForScene(SL::Constants::Scenes::Garage);
}

void PlayButtons(Player& player) {
    player.Launch();
    player.Resize(kWideScreen);
    TapPlaysRing(player);

    player.Launch();
    player.Resize(kScreen);
    player.WaitForScene(SL::Constants::Scenes::TitleScreen);
    for (const char* button : {"PlayButton", "NewsButton", "MenuButton", "LikeButton", "ParentsButton"}) {
        Sweep(player, button);
    }
    player.Reach("the title's buttons keep their touches");
    TapPlaysRing(player);

    for (const char* button : {"CityButton", "DefaultTruckButton", "MainMenuButton"}) Sweep(player, button);
    ChooseVehicle(player, Vehicle::Excavator);
    Sweep(player, "GoBackButton");
    player.Reach("the garage's buttons keep their touches");
    ChoosePlace(player, Place::Quarry);
    WaitForRoad(player);
    Sweep(player, "GarageButton");
    player.Reach("the road's button keeps its touches");
    LeaveByGarageButton(player);

    StartCity(player);
    Sweep(player, "CityGarageButton");
    const float returnX = EnterMinigame(player, SceneId::Paintshop);
    Sweep(player, "BackButton");
    player.Reach("the minigame's back button keeps its touches");
    LeaveMinigame(player, returnX);
}

const Scenario kButtons("buttons", "a button answers a touch anywhere it shows, and nothing behind it does",
                        &PlayButtons);

}  // namespace
}  // namespace play
