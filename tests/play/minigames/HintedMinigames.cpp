#include "play/minigames/HintedMinigames.h"

#include <optional>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"
#include "menus/road/TutorialPlaceSpawnedObject.h"
#include "minigames/carwash/LavamaticSceneController.h"
#include "minigames/carwash/Rollcleaner.h"
#include "minigames/demolition/DestroyerPlatforms.h"
#include "minigames/demolition/DestroyerSceneController.h"
#include "play/Outings.h"
#include "ui/hints/TutorialControllerBase.h"

using namespace engine;

namespace play {
namespace {

using WashStage = SL::LavamaticSceneController::LavomaticState;
using YardState = SL::DestroyerSceneController::DestroyerState;
using TutorialType = TutorialControllerBase::TutorialType;

/// From this alpha on, a child sees a hint.
constexpr float kSeen = 0.3f;
/// Longer than a hint waits for an idle child before it shows again.
constexpr float kPatience = 4.0f;
constexpr float kPause = 0.4f;
constexpr int kMostCopies = 30;
/// A swing shorter than this shows no way to go.
constexpr float kShortestSwing = 0.5f;
constexpr float kLongestSlide = 8.0f;

/// What a hint shows: a finger that lands, glides for `seconds` and lifts, or without a glide a tap. The points are in
/// the space of `frame` where there is one: a hint that rides on a tool is copied from where the tool has got to.
struct Gesture {
    Vec3 from{0.0f};
    Vec3 to{0.0f};
    float seconds = 0.0f;
    Ref<Transform> frame;

    Vec3 World(Vec3 point) const { return frame ? frame->TransformPoint(point) : point; }
};

bool IsSeen(const Renderer* renderer) {
    return renderer && renderer->IsVisible() && renderer->GetAlpha() > kSeen;
}

std::optional<Gesture> ShownDrag() {
    for (const auto* hint : FindAll<SL::TutorialPlaceSpawnedObject>()) {
        if (!hint->animate || !hint->objectToMove || !hint->endPos) continue;
        if (!IsSeen(hint->objectToMove->Get<Renderer>())) continue;
        return Gesture{hint->startPos, hint->endPos->Position(), hint->animationTime};
    }
    return std::nullopt;
}

Renderer* FingerOf(const TutorialControllerBase& hint) {
    return hint.useSpriteRenderer ? hint.fingerRenderer : hint.fingerVectorRenderer;
}

/// A finger hint that a child sees, of any kind.
TutorialControllerBase* ShownFinger() {
    const auto hints = FindAll<TutorialControllerBase>();
    const auto shown = std::ranges::find_if(hints, [](const auto* hint) {
        if (hint->updating && IsSeen(FingerOf(*hint)) && hint->tutorialType == TutorialType::followBezier)
            throw Stuck("a hand along a curve, which no minigame shows");
        return hint->updating && IsSeen(FingerOf(*hint));
    });
    return shown == hints.end() ? nullptr : *shown;
}

/// Follows the hand of a slide while it is seen, which is until shortly before it arrives.
std::optional<Gesture> WatchSlide(Player& player, const Ref<TutorialControllerBase>& hint) {
    const Ref<Renderer> finger = FingerOf(*hint);
    const Vec3 from = finger->GetTransform().Position();
    Vec3 to = from;
    const float start = player.Seconds();
    player.WaitUpTo(kLongestSlide, [&] {
        if (!hint || !finger || !hint->updating || !IsSeen(finger)) return true;
        to = finger->GetTransform().Position();
        return false;
    });
    if (glm::distance(from, to) < kShortestSwing) return std::nullopt;
    return Gesture{from, to, player.Seconds() - start};
}

std::optional<Gesture> WatchFinger(Player& player) {
    const Ref<TutorialControllerBase> hint = ShownFinger();
    if (!hint) return std::nullopt;
    if (hint->tutorialType == TutorialType::click) return Gesture{hint->fromPos, hint->fromPos};
    return WatchSlide(player, hint);
}

/// The roller's arrow, which swings to and fro above it.
const Renderer* RollerArrow() {
    const auto* roller = FindFirst<SL::Rollcleaner>();
    return roller && roller->startingArrow ? roller->startingArrow->Get<Renderer>() : nullptr;
}

bool IsHintSeen() {
    return ShownDrag() || ShownFinger() || IsSeen(RollerArrow());
}

/// Watches the arrow swing once. The stroke is its way out, in the roller's space.
std::optional<Gesture> WatchArrow(Player& player) {
    const Ref<SL::Rollcleaner> roller = FindFirst<SL::Rollcleaner>();
    if (!roller || !IsSeen(RollerArrow())) return std::nullopt;
    const Ref<Transform> arrow = roller->startingArrow;
    Vec3 rightmost{-kInfinity, 0.0f, 0.0f};
    Vec3 leftmost{kInfinity, 0.0f, 0.0f};
    const bool hasGone = player.WaitUpTo(2.0f * roller->arrowTime, [&] {
        if (!roller || !arrow || !IsSeen(arrow->Get<Renderer>())) return true;
        const Vec3 point = WithZ(roller->GetTransform().InverseTransformPoint(arrow->Position()), 0.0f);
        if (point.x > rightmost.x) rightmost = point;
        if (point.x < leftmost.x) leftmost = point;
        return false;
    });
    if (hasGone || rightmost.x - leftmost.x < kShortestSwing) return std::nullopt;
    const bool pointsLeft = roller->arrowMoveValue < 0.0f;
    return Gesture{pointsLeft ? rightmost : leftmost, pointsLeft ? leftmost : rightmost, roller->arrowTime,
                   &roller->GetTransform()};
}

std::optional<Gesture> ReadHint(Player& player) {
    if (auto drag = ShownDrag()) return drag;
    if (auto finger = WatchFinger(player)) return finger;
    return WatchArrow(player);
}

void Copy(Player& player, const Gesture& gesture) {
    const Vec2 from = player.Clumsy(player.PointOf(gesture.World(gesture.from)));
    if (gesture.seconds <= 0.0f) {
        player.Tap(from);
    } else {
        const Vec2 to = player.Clumsy(player.PointOf(gesture.World(gesture.to)));
        player.Press(from);
        player.Slide(to, player.Paced(gesture.seconds));
        player.Release();
    }
    player.Wait(player.Paced(kPause));
}

/// Until `isDone`: whatever a hint shows, and while none shows, what the last one showed.
void CopyHints(Player& player, const std::string& step, const std::function<bool()>& isDone) {
    std::optional<Gesture> last;
    for (int copies = 0; !isDone(); ++copies) {
        player.Expect(copies < kMostCopies, "copying the hint finishes " + step);
        player.WaitUpTo(kPatience, [&] { return isDone() || IsHintSeen(); });
        if (isDone()) break;
        if (IsHintSeen()) {
            if (!last) player.Reach(step + ", as the hint shows it");
            if (std::optional<Gesture> shown = ReadHint(player)) last = std::move(shown);
        }
        player.Expect(last.has_value(), "a hint for " + step);
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the expectation above ends the scenario without one.
        if (!isDone()) Copy(player, *last);
    }
    player.Reach(step + " done by the hint");
}

void WashByHints(Player& player) {
    const Ref wash = player.Find<SL::LavamaticSceneController>();
    player.WaitFor("the roller", [&] { return wash->lavomatic == WashStage::dirtyCar && !wash->rollerOutsideScreen; });
    CopyHints(player, "the soaping", [&] { return wash->lavomatic != WashStage::dirtyCar; });
    player.WaitFor("the shower", [&] { return wash->lavomatic == WashStage::showering; });
    CopyHints(player, "the rinsing", [&] { return wash->lavomatic != WashStage::showering; });
}

void DemolishByHints(Player& player) {
    const Ref yard = player.Find<SL::DestroyerSceneController>();
    player.Find<SL::DestroyerPlatforms>();
    CopyHints(player, "the charges", [&] { return yard->destroyerState >= YardState::placingDynamite; });
    CopyHints(player, "the detonator", [&] { return yard->destroyerState >= YardState::exploding; });
    player.WaitFor("the next structure", [&] { return yard->destroyerState == YardState::noDynamiteInScene; });
}

/// A minigame in which no step shows a hint.
void ExpectNoHint(Player& player) {
    player.Expect(!player.WaitUpTo(kPatience, &IsHintSeen), "no hint where nothing copies one");
    player.Reach("a minigame without hints");
}

}  // namespace

void VisitMinigamesByHints(Player& player) {
    const std::vector<std::pair<SceneId, void (*)(Player&)>> visits{{SceneId::Carwash, &WashByHints},
                                                                    {SceneId::Fireworks, &DemolishByHints},
                                                                    {SceneId::Pizza, &ExpectNoHint},
                                                                    {SceneId::Paintshop, &ExpectNoHint}};
    for (const auto& [minigame, play] : visits) VisitMinigame(player, minigame, play);
}

}  // namespace play
