#include "engine/core/Core.h"
#include "minigames/demolition/DestroyerPlatforms.h"
#include "minigames/demolition/DestroyerSceneController.h"
#include "minigames/demolition/DynamitePooler.h"
#include "minigames/demolition/DynamiteSpawned.h"
#include "minigames/shared/InteractableObjectSpawner.h"
#include "play/minigames/MinigamePlayer.h"
#include "play/sites/SitePlayer.h"
#include "ui/screen/PlaceObjectInScreenSpace.h"

using namespace engine;
using State = SL::DestroyerSceneController::DestroyerState;

namespace play {
namespace {

/// From one structure to the next, about.
constexpr float kRoundTime = 20.0f;

std::vector<Vec2> BlockPositions(const SL::DestroyerPlatforms& structure) {
    std::vector<Vec2> positions;
    for (const Transform* block : structure.GetTransform().Children()) positions.push_back(block->Position2D());
    return positions;
}

/// Drops one beside the structure. Of the others, every third is only tapped, and finds its own way.
void PlaceCharges(Player& player, const SL::DynamitePooler& pooler, int count) {
    const auto trays = FindAll<SL::InteractableObjectSpawner>();
    const std::vector<Vec2> blocks = BlockPositions(*pooler.destroyerPlatforms);
    player.Drag(player.Clumsy(player.PointOf(trays[0])), player.At(0.9f, 0.9f));
    for (int i = 0; i < count; ++i) {
        const Vec2 tray = player.Clumsy(player.PointOf(trays[i % trays.size()]));
        const Vec2 block = blocks[player.Hand().Range(0, static_cast<int>(blocks.size()))];
        i % 3 == 2 ? player.Tap(tray)
                   : player.Drag(tray, player.Clumsy(player.PointOf(WithZ(block, 0.0f))), player.Paced(0.6f));
        player.Wait(0.3f);
    }
    player.Wait(3.5f);
    player.Expect(std::ssize(pooler.dynamiteSpawns) == count, "the charges sit on the structure");
    player.Expect(std::ssize(FindAll<SL::DynamiteSpawned>()) == count, "the dropped charge is gone");
    player.Reach(fmt::format("{} charges", count));
}

void Demolish(Player& player, int charges) {
    const Ref yard = player.Find<SL::DestroyerSceneController>();
    const Ref structure = player.Find<SL::DestroyerPlatforms>();
    player.Wait(1.2f);
    player.Reach("a structure");
    const std::vector<Vec2> before = BlockPositions(*structure);
    PlaceCharges(player, *yard->dynamitePooler, charges);

    player.Tap(player.Clumsy(player.PointOf(yard->explosionButtonPlacer)));
    player.WaitFor(
        "the blasts", [&] { return yard->destroyerState == State::exploding; }, 3.0f);
    player.Wait(0.9f);
    player.Reach("blasts");
    player.Wait(3.8f);
    const std::vector<Vec2> after = BlockPositions(*structure);
    std::size_t moved = 0;
    for (std::size_t i = 0; i < after.size(); ++i) moved += glm::distance(before[i], after[i]) > 1.0f;
    player.Expect(moved >= after.size() / 3, fmt::format("the blocks tumble ({} of {} did)", moved, after.size()));
    player.Reach("rubble");
    player.WaitFor("the next turn", [&] { return yard->destroyerState == State::noDynamiteInScene; });
    player.Wait(1.6f);  // The back button slides in, and the next structure comes.
}

void FinishAnyStructure(Player& player) {
    const Ref yard = player.Find<SL::DestroyerSceneController>();
    const auto isExploding = [&] { return yard->destroyerState == State::exploding; };
    KeepTrying(
        player, "blow the structure up", isExploding,
        [&] {
            const SceneMember* next = FindFirst<SL::InteractableObjectSpawner>();
            if (yard->destroyerState != State::noDynamiteInScene) next = yard->explosionButtonPlacer.Get();
            if (next && player.IsOnScreen(player.PointOf(next))) player.Tap(next);
            player.WaitUpTo(2.0f, isExploding);
        },
        12);
    player.WaitFor("the next turn", [&] { return yard->destroyerState == State::noDynamiteInScene; });
    player.Wait(1.6f);
}

void PlayDemolition(Player& player) {
    LaunchCity(player);
    const float returnX = EnterMinigame(player, SceneId::Fireworks);
    Demolish(player, 4);
    Demolish(player, 8);
    LeaveMidRound(player, returnX, kRoundTime);
    player.Reach("back at the sign");
}

const MinigamePlayer kPlayer(
    SceneId::Fireworks, [](Player& player) { Demolish(player, 4); }, &FinishAnyStructure);
const Scenario kDemolition("demolition", "two structures are blown up, with four charges and with eight",
                           &PlayDemolition);

}  // namespace
}  // namespace play
